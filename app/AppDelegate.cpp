#include "AppDelegate.h"

#include "HostedServices.h"
#include "RemoteConfigRetriever.h"

#include <QGuiApplication>
#include <QWindow>

namespace Tarnwick {

AppDelegate::AppDelegate(QObject *parent) : QObject(parent) {}

bool AppDelegate::didFinishLaunching()
{
    // Before any hosted client is used.
    TarnwickPlatform::HostedServices::configure();
    // Nothing waits for the fetch; reads answer the defaults until it ends.
    RemoteConfigRetriever::shared().remoteConfig().fetch(
        [](TarnwickPlatform::RemoteConfigFetchStatus status,
           const std::optional<TarnwickPlatform::RemoteConfigError> &error) {
            RemoteConfigRetriever::shared().activateAfterFetch(status, error);
        });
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
