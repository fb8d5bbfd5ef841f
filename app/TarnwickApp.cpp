#include "TarnwickApp.h"

#include "AlertAppearance.h"
#include "FileViewModel.h"
#include "FrameTimingRecorder.h"
#include "HomeScreenViewModel.h"
#include "LaunchRequest.h"
#include "MediaCodecs.h"
#include "ProgramIdentity.h"
#include "RatingDialogPresenter.h"
#include "SecretStore.h"
#include "UserDefaultsManager.h"
#include "UserProfileManager.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace Tarnwick {

namespace {

// Start-up milestones; silent unless tarnwick.startup.info is enabled.
Q_LOGGING_CATEGORY(lcStartup, "tarnwick.startup", QtWarningMsg)

// Notes the window's first frame, which comes after the home screen has
// completed (the start-up benchmark waits for this line).
void noteFirstFrame(QQuickWindow *window)
{
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [] { qCInfo(lcStartup) << "first frame"; },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

} // namespace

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
    const auto token = QuillfernKit::UserProfileManager().getAuthenticationToken();
    if (token && !token->isEmpty()) {
        return;
    }
    // An empty token would pass for an account and leave every job without one.
    if (token) {
        QuillfernKit::UserDefaultsManager::removeAuthorizationToken();
    }
    m_signInManager.createGuestAccount(startUpGuestRetries);
}

int TarnwickApp::exec(const QStringList &arguments)
{
    return start(arguments) ? QGuiApplication::exec() : EXIT_FAILURE;
}

bool TarnwickApp::start(const QStringList &arguments)
{
    m_delegate.didFinishLaunching();
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    FileViewModel::installImageProvider(&m_engine);
    m_engine.load(QUrl(QStringLiteral("qrc:/Tarnwick/qml/MainWindow.qml")));
    if (!window()) {
        return false;
    }
    auto *quickWindow = qobject_cast<QQuickWindow *>(window());
    noteFirstFrame(quickWindow);
    // Once the window shows, the media decoders load off the GUI thread.
    QObject::connect(
        quickWindow, &QQuickWindow::frameSwapped, &m_delegate,
        [] { QuillfernKit::MediaCodecs::loadInBackground(); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    FrameTimingRecorder::installIfAsked(quickWindow);
    // Store review requests show the rating dialog over the window.
    (new RatingDialogPresenter(quickWindow, quickWindow))->install();
    // The first appearance of the window counts as its first activation.
    m_delegate.applyMacWindowSizing(window());
    openRequestedFile(arguments);
    return true;
}

QObject *TarnwickApp::window() const
{
    const auto roots = m_engine.rootObjects();
    return roots.isEmpty() ? nullptr : roots.constFirst();
}

void TarnwickApp::openRequestedFile(const QStringList &arguments)
{
    const LaunchRequest request = LaunchRequest::parse(arguments);
    if (!request.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(request.error));
        return;
    }
    if (!request.feature) {
        return;
    }
    // The home screen has completed: loading the window built it.
    auto *homeScreen = window()->property("homeScreen").value<QObject *>();
    auto *viewModel = homeScreen->property("viewModel").value<HomeScreenViewModel *>();
    viewModel->setSelectedFeature(*request.feature);
    viewModel->didImportFiles({request.fileURL});
}

} // namespace Tarnwick
