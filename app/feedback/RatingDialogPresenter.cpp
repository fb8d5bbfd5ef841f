#include "RatingDialogPresenter.h"

#include "PopupRegistry.h"
#include "RatingDialogModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

namespace Tarnwick {

RatingDialogPresenter::RatingDialogPresenter(QQuickWindow *window, QObject *parent)
    : QObject(parent), m_window(window)
{
}

RatingDialogPresenter::~RatingDialogPresenter()
{
    if (m_installed) {
        TarnwickPlatform::StoreReview::setPresenter(nullptr);
    }
}

void RatingDialogPresenter::install()
{
    TarnwickPlatform::StoreReview::setPresenter(this);
    m_installed = true;
}

bool RatingDialogPresenter::canPresent() const
{
    return m_window && qmlEngine(m_window) &&
           QuillfernKit::PopupRegistry::instance()->presentedCount() == 0 &&
           !QSettings().value(QString::fromLatin1(RatingDialogModel::ratingGivenKey)).toBool();
}

void RatingDialogPresenter::present()
{
    QQmlComponent component(qmlEngine(m_window), QUrl(QString::fromLatin1(dialogURL)));
    QObject *dialog = component.createWithInitialProperties(
        {{QStringLiteral("parent"), QVariant::fromValue(m_window->contentItem())}});
    if (!dialog) {
        qWarning().noquote() << "Rating dialog:" << component.errorString();
        return;
    }
    dialog->setParent(m_window);
    // Made here, the dialog is the presenter's to delete once it has closed.
    connect(dialog, SIGNAL(closed()), dialog, SLOT(deleteLater()));
    QMetaObject::invokeMethod(dialog, "open");
}

} // namespace Tarnwick
