#include "TarnwickApp.h"

#include "AlertAppearance.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace Tarnwick {

void TarnwickApp::configureApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tarnwick"));
    QCoreApplication::setApplicationName(QStringLiteral("tarnwick"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tarnwick"));
}

TarnwickApp::TarnwickApp()
{
    AlertAppearance::instance()->setTintColor(alertTint);
    // The background guest-account check is started from here once the
    // account services are part of the program.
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
