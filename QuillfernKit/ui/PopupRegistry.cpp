#include "PopupRegistry.h"

#include "UiLog.h"

#include <QJSEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

namespace QuillfernKit {

PopupRegistry *PopupRegistry::instance()
{
    static PopupRegistry *registry = new PopupRegistry;
    return registry;
}

PopupRegistry *PopupRegistry::create(QQmlEngine *, QJSEngine *)
{
    PopupRegistry *registry = instance();
    QJSEngine::setObjectOwnership(registry, QJSEngine::CppOwnership);
    return registry;
}

void PopupRegistry::dismissPresentedViewControllers()
{
    instance()->dismissTopmost();
}

bool PopupRegistry::track(QObject *popup)
{
    if (!popup || popup->metaObject()->indexOfMethod("close()") < 0 ||
        popup->metaObject()->indexOfSignal("aboutToShow()") < 0 ||
        popup->metaObject()->indexOfSignal("closed()") < 0) {
        qCWarning(lcUi, "PopupRegistry: cannot track %s, it is no popup",
                  popup ? popup->metaObject()->className() : "a null object");
        return false;
    }
    connect(popup, SIGNAL(aboutToShow()), this, SLOT(popupShowing()), Qt::UniqueConnection);
    connect(popup, SIGNAL(closed()), this, SLOT(popupClosed()), Qt::UniqueConnection);
    connect(popup, SIGNAL(destroyed()), this, SLOT(popupDestroyed()), Qt::UniqueConnection);
    if (popup->property("visible").toBool()) {
        present(popup);
    }
    return true;
}

void PopupRegistry::dismissTopmost()
{
    // Closing runs the popups' own handlers, which may show or close others:
    // pick first, then close.
    const QList<QObject *> topmost = topmostOfEachWindow();
    for (QObject *popup : topmost) {
        QMetaObject::invokeMethod(popup, "close");
    }
}

void PopupRegistry::popupShowing()
{
    present(sender());
}

void PopupRegistry::popupClosed()
{
    QPointer<QObject> popup = sender();
    QMetaObject::invokeMethod(
        this, [this, popup] { withdraw(popup); }, Qt::QueuedConnection);
}

void PopupRegistry::popupDestroyed()
{
    // A destroyed popup's entry is already null.
    if (m_presented.removeAll(nullptr) > 0) {
        Q_EMIT presentedCountChanged();
    }
}

QQuickWindow *PopupRegistry::windowOf(const QObject *popup)
{
    const auto *parent = popup->property("parent").value<QQuickItem *>();
    return parent ? parent->window() : nullptr;
}

void PopupRegistry::present(QObject *popup)
{
    const bool known = m_presented.removeAll(popup) > 0;
    m_presented.append(popup);
    if (!known) {
        Q_EMIT presentedCountChanged();
    }
}

void PopupRegistry::withdraw(const QPointer<QObject> &popup)
{
    // Shown again since it closed: it stays.
    if (popup && popup->property("visible").toBool()) {
        return;
    }
    if (m_presented.removeAll(popup) > 0) {
        Q_EMIT presentedCountChanged();
    }
}

QList<QObject *> PopupRegistry::topmostOfEachWindow() const
{
    QList<QObject *> topmost;
    QSet<QQuickWindow *> windows;
    for (auto it = m_presented.crbegin(); it != m_presented.crend(); ++it) {
        QObject *popup = it->data();
        if (popup && !windows.contains(windowOf(popup))) {
            windows.insert(windowOf(popup));
            topmost.append(popup);
        }
    }
    return topmost;
}

} // namespace QuillfernKit
