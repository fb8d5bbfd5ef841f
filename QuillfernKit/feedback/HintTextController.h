#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace QuillfernKit {

// The state behind a multi-line text field that shows a hint while it is
// empty and not being edited. The hint is drawn apart from the text, so the
// text never holds it: whatever the user types is the text, even when it
// reads like the hint. Spaces and line breaks are text.
class HintTextController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
    Q_PROPERTY(bool hintVisible READ hintVisible NOTIFY hintVisibleChanged)

public:
    explicit HintTextController(QObject *parent = nullptr);

    QString text() const { return m_text; }
    // The text as the embedding view sets it (a clear brings the hint back
    // unless the user is editing).
    void setText(const QString &text);
    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &placeholder);
    bool editing() const { return m_editing; }
    bool hintVisible() const { return m_text.isEmpty() && !m_editing; }

    Q_INVOKABLE void beginEditing();
    // Done, Escape or the focus leaving the field.
    Q_INVOKABLE void endEditing();
    // The user changed the text to this; it is written through at once.
    Q_INVOKABLE void edit(const QString &text);

Q_SIGNALS:
    void textChanged();
    // Only for changes the user made, for the embedding view's binding.
    void edited(const QString &text);
    void placeholderChanged();
    void editingChanged();
    void hintVisibleChanged();

private:
    // Runs a change and reports the hint when its visibility changed.
    template <class Change> void change(Change &&apply);

    QString m_text;
    QString m_placeholder;
    bool m_editing = false;
};

} // namespace QuillfernKit
