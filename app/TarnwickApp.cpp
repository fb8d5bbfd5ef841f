#include "TarnwickApp.h"

#include "AlertAppearance.h"
#include "ProgramIdentity.h"
#include "SecretStore.h"
#include "UserProfileManager.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

namespace Tarnwick {

void TarnwickApp::configureApplication()
{
    TarnwickPlatform::ProgramIdentity::apply();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tarnwick"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TARNWICK_BUNDLE_ID));
}

TarnwickApp::TarnwickApp()
{
    QuillfernKit::AlertAppearance::instance()->setTintColor(alertTint);
    // Secrets are read synchronously from memory from here on.
    TarnwickPlatform::SecretStore::shared().load();
    // Nothing waits for the guest check; its outcome is the stored token.
    QTimer::singleShot(0, &m_delegate, [this] { ensureGuestAccount(); });
}

void TarnwickApp::ensureGuestAccount()
{
    if (!QuillfernKit::UserProfileManager().getAuthenticationToken()) {
        m_signInManager.createGuestAccount(startUpGuestRetries);
    }
}

int TarnwickApp::exec()
{
    m_delegate.didFinishLaunching();
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    m_engine.load(QUrl(QStringLiteral("qrc:/Tarnwick/qml/MainWindow.qml")));
    if (m_engine.rootObjects().isEmpty()) {
        return EXIT_FAILURE;
    }
    // The first appearance of the window counts as its first activation.
    m_delegate.applyMacWindowSizing(m_engine.rootObjects().constFirst());
    return QGuiApplication::exec();
}

} // namespace Tarnwick
