#include "HintTextController.h"

namespace QuillfernKit {

HintTextController::HintTextController(QObject *parent) : QObject(parent) {}

template <class Change> void HintTextController::change(Change &&apply)
{
    const bool hintWasVisible = hintVisible();
    apply();
    if (hintVisible() != hintWasVisible) {
        Q_EMIT hintVisibleChanged();
    }
}

void HintTextController::setText(const QString &text)
{
    if (text == m_text) {
        return;
    }
    change([&] { m_text = text; });
    Q_EMIT textChanged();
}

void HintTextController::setPlaceholder(const QString &placeholder)
{
    if (placeholder != m_placeholder) {
        m_placeholder = placeholder;
        Q_EMIT placeholderChanged();
    }
}

void HintTextController::beginEditing()
{
    if (m_editing) {
        return;
    }
    change([&] { m_editing = true; });
    Q_EMIT editingChanged();
}

void HintTextController::endEditing()
{
    if (!m_editing) {
        return;
    }
    change([&] { m_editing = false; });
    Q_EMIT editingChanged();
}

void HintTextController::edit(const QString &text)
{
    if (text == m_text) {
        return;
    }
    setText(text);
    Q_EMIT edited(text);
}

} // namespace QuillfernKit
