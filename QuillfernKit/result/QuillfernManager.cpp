#include "QuillfernManager.h"

#include "QuillfernPropertyManagerWrapper.h"
#include "ScreenWakeManager.h"
#include "SignInManager.h"
#include "UserDefaultsManager.h"
#include "UserProfileManager.h"

#include <QFileInfo>
#include <QSettings>

namespace QuillfernKit {

QuillfernManager::QuillfernManager(QuillfernFileInfo fileInfoModel, QString exportDirectory,
                                   QObject *parent)
    : QObject(parent), m_loadingTitle(QStringLiteral("Loading... Please wait")),
      m_progressViewModel(new ProgressScreenViewModel(this)),
      m_fileInfoModel(std::move(fileInfoModel)), m_exportDirectory(std::move(exportDirectory)),
      m_vocalControls(new AudioMixControlsViewModel(QStringLiteral("Vocals"),
                                                    QStringLiteral("microphone.fill"), 1.0, this)),
      m_instrumentsControls(new AudioMixControlsViewModel(
          QStringLiteral("Instruments"), QStringLiteral("music.quarternote.3"), 1.0, this))
{
}

QuillfernManager::~QuillfernManager()
{
    m_quillfernViewModel.reset();
    allowScreenSleep();
}

void QuillfernManager::setShowLoading(bool show)
{
    if (m_showLoading != show) {
        m_showLoading = show;
        Q_EMIT showLoadingChanged();
    }
}

void QuillfernManager::setLoadingTitle(const QString &title)
{
    if (m_loadingTitle != title) {
        m_loadingTitle = title;
        Q_EMIT loadingTitleChanged();
    }
}

void QuillfernManager::resetProcessState()
{
    if (!(m_processState == QuillfernProcessState::Case::NONE)) {
        m_processState = QuillfernProcessState();
        Q_EMIT processStateChanged();
    }
}

void QuillfernManager::setIsProcessOngoing(bool ongoing)
{
    if (m_isProcessOngoing != ongoing) {
        m_isProcessOngoing = ongoing;
        Q_EMIT isProcessOngoingChanged();
    }
}

void QuillfernManager::setIsProcessed(bool processed)
{
    if (m_isProcessed != processed) {
        m_isProcessed = processed;
        Q_EMIT isProcessedChanged();
    }
}

void QuillfernManager::setMediaType(MediaType type)
{
    if (m_mediaType != type) {
        m_mediaType = type;
        Q_EMIT mediaTypeChanged();
    }
}

void QuillfernManager::setNavigateToExportScreen(bool navigate)
{
    if (m_navigateToExportScreen != navigate) {
        m_navigateToExportScreen = navigate;
        Q_EMIT navigateToExportScreenChanged();
    }
}

void QuillfernManager::setJobTimings(int statusCheckDelayMs, int transferTimeoutMs)
{
    m_jobTimings = JobTimings{statusCheckDelayMs, transferTimeoutMs};
}

std::unique_ptr<QuillfernViewModel> QuillfernManager::createQuillfernViewModel()
{
    std::optional<QString> token = UserProfileManager().getAuthenticationToken();
    if (!token) {
        auto *signIn = new SignInManager(this);
        signIn->createGuestAccount(guestLoginRetries);
        return nullptr;
    }
    auto viewModel = std::make_unique<QuillfernViewModel>(
        this, &m_ffmpegWorkerProtocol, std::make_unique<QuillfernPropertyManager>(this),
        std::move(token));
    if (m_jobTimings) {
        viewModel->setStatusCheckDelayMs(m_jobTimings->statusCheckDelayMs);
        viewModel->setTransferTimeoutMs(m_jobTimings->transferTimeoutMs);
    }
    return viewModel;
}

std::optional<qint64> QuillfernManager::getProcessID() const
{
    return m_quillfernViewModel ? m_quillfernViewModel->getProcessID() : std::nullopt;
}

void QuillfernManager::setQuillfernViewModel(std::unique_ptr<QuillfernViewModel> viewModel)
{
    m_quillfernViewModel = std::move(viewModel);
    Q_EMIT quillfernViewModelChanged();
}

void QuillfernManager::initializeProcess(const QString &fileURL)
{
    setIsProcessOngoing(true);
    keepScreenAwake();
    auto viewModel = createQuillfernViewModel();
    if (!viewModel) {
        onFailed(QuillfernProcessState::INITIALIZING(fileURL, ProcessMode::AUDIO),
                 ErrorType(ErrorType::Case::URLNotInitialized));
        return;
    }
    m_inputFileURL = QUrl::fromLocalFile(QFileInfo(fileURL).absoluteFilePath());
    setQuillfernViewModel(std::move(viewModel));
    m_quillfernViewModel->startSeparating(fileURL);
}

void QuillfernManager::retryProcess(const QString &fileURL, MediaType mediaType)
{
    setIsProcessOngoing(true);
    keepScreenAwake();
    const ProcessMode processMode =
        mediaType == MediaType::video ? ProcessMode::VIDEO : ProcessMode::AUDIO;
    const auto initializing = QuillfernProcessState::INITIALIZING(fileURL, processMode);
    if (!UserProfileManager().getAuthenticationToken()) {
        onFailed(initializing, ErrorType(ErrorType::Case::authTokenNotFound));
        return;
    }
    setMediaType(mediaType);
    m_inputFileURL = QUrl::fromLocalFile(QFileInfo(fileURL).absoluteFilePath());
    auto viewModel = createQuillfernViewModel();
    if (!viewModel) {
        onFailed(initializing, ErrorType(ErrorType::Case::initializationFailed));
        return;
    }
    setQuillfernViewModel(std::move(viewModel));
    if (m_verifier.processModeOf(fileURL)) {
        m_quillfernViewModel->startSeparating(fileURL, processMode);
    } else {
        m_quillfernViewModel->startSeparating(fileURL);
    }
}

void QuillfernManager::retrySeparation()
{
    if (!m_quillfernViewModel || !m_quillfernViewModel->canRetryLastFailedState()) {
        retryProcess(m_fileInfoModel.filePath, m_fileInfoModel.mediaType);
        return;
    }
    setIsProcessOngoing(true);
    keepScreenAwake();
    m_progressViewModel->reset();
    m_quillfernViewModel->retryLastFailedState();
}

void QuillfernManager::cancelSeparation()
{
    if (m_quillfernViewModel) {
        m_quillfernViewModel->cancelSeparating();
    }
    resetProcessState();
}

void QuillfernManager::onStateChange(const QuillfernProcessState &state)
{
    m_progressViewModel->setTitle(state.title());
    m_progressViewModel->setSubtitle(state.description());
}

void QuillfernManager::onProgress(double progress)
{
    m_progressViewModel->setCurrentProgress(static_cast<float>(progress / 100.0));
}

void QuillfernManager::progressDidUpdate(double progress)
{
    onProgress(progress);
}

void QuillfernManager::onFailed(const QuillfernProcessState &, const ErrorType &error)
{
    allowScreenSleep();
    showFailureLater(error);
    setIsProcessOngoing(false);
    Q_EMIT changed();
}

void QuillfernManager::showError(const QString &, const QString &message)
{
    allowScreenSleep();
    showFailureLater(ErrorType::anyError(message));
}

void QuillfernManager::showFailureLater(const ErrorType &error)
{
    QMetaObject::invokeMethod(
        this,
        [this, error] {
            m_progressViewModel->setIsProcessFailed(true);
            m_progressViewModel->onProcessFailed(error);
            Q_EMIT changed();
        },
        Qt::QueuedConnection);
}

void QuillfernManager::onComplete(const QString &vocalOutputFilePath,
                                  const QString &musicOutputFilePath)
{
    if (!m_inputFileURL) {
        return;
    }
    allowScreenSleep();
    m_fileInfoModel = QuillfernFileInfo::getFileInfoModel(*m_inputFileURL,
                                                          QUrl::fromLocalFile(vocalOutputFilePath),
                                                          QUrl::fromLocalFile(musicOutputFilePath));
    Q_EMIT fileInfoModelChanged();
    setIsProcessed(true);
    setIsProcessOngoing(false);
    incrementSessionCount();
    Q_EMIT changed();
}

void QuillfernManager::incrementSessionCount()
{
    QSettings &defaults = UserDefaultsManager::userDefaults();
    defaults.setValue(QLatin1String(sessionCountKey),
                      defaults.value(QLatin1String(sessionCountKey), 0).toInt() + 1);
    defaults.sync();
}

void QuillfernManager::logAnalytics(const QString &, const QString &, const QString &) {}

void QuillfernManager::logTWKProcessAnalytics(const QuillfernProcessState &state,
                                              AnalyticsHelper::State status,
                                              std::optional<double> duration, bool isRetry)
{
    if (ComparisonScreenDelegate *screenDelegate = delegate()) {
        screenDelegate->logTWKProcessAnalytics(state, status, duration, isRetry);
    }
}

void QuillfernManager::keepScreenAwake()
{
    m_holdsWake = true;
    ScreenWakeManager::keepScreenAwake();
}

void QuillfernManager::allowScreenSleep()
{
    if (std::exchange(m_holdsWake, false)) {
        ScreenWakeManager::allowScreenSleep();
    }
}

} // namespace QuillfernKit
