#include "AppDelegate.h"

#include <QGuiApplication>
#include <QWindow>

namespace Tarnwick {

AppDelegate::AppDelegate(QObject *parent) : QObject(parent) {}

bool AppDelegate::didFinishLaunching()
{
    // The hosted app services and the remote configuration start here once
    // they exist; nothing before this point may use them.
    observeActivations();
    return true;
}

void AppDelegate::observeActivations()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app) {
        return;
    }
    connect(app, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow *window) { applyMacWindowSizing(window); });
    connect(app, &QGuiApplication::applicationStateChanged, this,
            [this, app](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) {
                    applyMacWindowSizing(app->focusWindow());
                }
            });
}

void AppDelegate::applyMacWindowSizing(QObject *activatedObject)
{
    auto *window = qobject_cast<QWindow *>(activatedObject);
    if (!window) {
        return;
    }
    window->setMinimumSize(minimumWindowSize);
    window->setMaximumSize(maximumWindowSize);
    window->setFlag(Qt::WindowTitleHint, true);
    if (window->title().isEmpty()) {
        window->setTitle(QGuiApplication::applicationDisplayName());
    }
}

} // namespace Tarnwick
