#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class QQuickWindow;

namespace QuillfernKit {

// The popups on screen, in the order they were shown: what
// dismissPresentedViewControllers() closes. The sheets and alerts of this
// module take part by themselves; a popup of another module takes part once
// tracked, from QML (any module that imports QuillfernKit.Ui):
//
//     Popup {
//         id: picker
//         Component.onCompleted: PopupRegistry.track(picker)
//     }
//
// or from C++ with PopupRegistry::instance()->track(popup). A tracked popup
// joins the registry each time it starts to show and leaves it one turn of
// the event loop after it has closed (a closing popup still counts as
// presented until then), or when it is destroyed. Any Qt Quick Controls
// Popup, Dialog, Drawer or Menu can be tracked. Main thread only.
class PopupRegistry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int presentedCount READ presentedCount NOTIFY presentedCountChanged)

public:
    static PopupRegistry *instance();
    static PopupRegistry *create(QQmlEngine *, QJSEngine *);

    // Closes the most recently shown popup of every window: one per window
    // per call. Windows showing no popup are left alone.
    static void dismissPresentedViewControllers();

    // Makes the popup take part from now on; tracking it again changes
    // nothing. Returns false (and warns) for an object that is no popup.
    Q_INVOKABLE bool track(QObject *popup);
    // dismissPresentedViewControllers() for QML.
    Q_INVOKABLE void dismissTopmost();

    int presentedCount() const { return static_cast<int>(m_presented.size()); }

Q_SIGNALS:
    void presentedCountChanged();

private Q_SLOTS:
    void popupShowing();
    void popupClosed();
    void popupDestroyed();

private:
    PopupRegistry() = default;
    static QQuickWindow *windowOf(const QObject *popup);
    void present(QObject *popup);
    void withdraw(const QPointer<QObject> &popup);
    QList<QObject *> topmostOfEachWindow() const;

    QList<QPointer<QObject>> m_presented;
};

} // namespace QuillfernKit
