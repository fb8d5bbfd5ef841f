#include "OnlineDenoiseManager.h"

#include "DenoiseLog.h"
#include "FileInfoVerifier.h"
#include "NoiseReducerPropertyManagerWrapper.h"
#include "ServerSettings.h"
#include "ServerUsageReporter.h"
#include "SignInManager.h"
#include "SystemNetworkReachability.h"
#include "UserProfileManager.h"

#include <QTimer>

#include <filesystem>

namespace QuillfernKit {

OnlineDenoiseManager::OnlineDenoiseManager(FFmpegWorkerProtocol *ffmpegWorkerProtocol,
                                           QObject *parent)
    : OnlineDenoiseManager(ffmpegWorkerProtocol, Collaborators{}, parent)
{
}

OnlineDenoiseManager::OnlineDenoiseManager(FFmpegWorkerProtocol *ffmpegWorkerProtocol,
                                           Collaborators collaborators, QObject *parent)
    : QObject(parent), m_ffmpegWorkerProtocol(ffmpegWorkerProtocol),
      m_collaborators(std::move(collaborators)), m_volumeBooster(ffmpegWorkerProtocol)
{
    if (!m_collaborators.reachability) {
        m_systemReachability = std::make_unique<TarnwickPlatform::SystemNetworkReachability>();
        m_collaborators.reachability = m_systemReachability.get();
    }
    if (!m_collaborators.usageReporter) {
        m_serverUsageReporter = std::make_unique<ServerUsageReporter>();
        m_collaborators.usageReporter = m_serverUsageReporter.get();
    }
    if (!m_collaborators.readToken) {
        m_collaborators.readToken = [] { return UserProfileManager().getAuthenticationToken(); };
    }
    if (!m_collaborators.requestGuestAccount) {
        m_collaborators.requestGuestAccount = [this] {
            m_signInManager = std::make_unique<SignInManager>();
            m_signInManager->createGuestAccount(3);
        };
    }
    qCDebug(lcDenoise, "TEST_DEV : init OnlineDenoiseManager");
}

OnlineDenoiseManager::~OnlineDenoiseManager()
{
    m_noiseReducerViewModel.reset();
    qCDebug(lcDenoise, "TEST_DEV : deinit OnlineDenoiseManager");
}

DenoiseManagerDelegate *OnlineDenoiseManager::delegate() const
{
    return m_delegateObject ? m_delegate : nullptr;
}

std::optional<FileType> OnlineDenoiseManager::getFileType(const QString &path)
{
    const FileInfoVerifier verifier;
    const QString extension = FileInfoVerifier::pathExtension(path);
    if (verifier.isVideo(extension)) {
        return FileType::Video;
    }
    if (verifier.isAudio(extension)) {
        return FileType::Audio;
    }
    return std::nullopt;
}

void OnlineDenoiseManager::startDenoise(const QString &inputFilePath)
{
    DenoiseManagerDelegate *listener = delegate();
    const auto fail = [listener](const ErrorType &error) {
        if (listener) {
            listener->onDenoiseFailed(error);
        }
    };
    if (!m_collaborators.reachability->isReachable(QUrl(ServerSettings::baseURL()))) {
        fail(ErrorType(ErrorType::Case::noInternetConnection));
        return;
    }
    auto job = createNoiseReducerViewModel();
    if (!job) {
        fail(ErrorType::objectNotFound(QStringLiteral("noiseReducerViewModel")));
        return;
    }
    // The earlier job stops here, without a further report; it goes once the
    // report that may have led here has returned.
    if (m_noiseReducerViewModel) {
        m_noiseReducerViewModel->detach();
        m_noiseReducerViewModel.release()->deleteLater();
    }
    m_noiseReducerViewModel = std::move(job);
    QString folderError;
    if (!m_directory.beginJob(&folderError)) {
        qCWarning(lcDenoise).noquote() << folderError;
    }
    const auto type = getFileType(inputFilePath);
    if (!type) {
        fail(ErrorType(ErrorType::Case::initializationFailed));
        return;
    }
    m_inputFileType = type;
    QPointer<NoiseReducerViewModel> started(m_noiseReducerViewModel.get());
    QTimer::singleShot(0, this, [started, inputFilePath] {
        if (started) {
            started->startDenoising(inputFilePath);
        }
    });
}

std::unique_ptr<NoiseReducerViewModel> OnlineDenoiseManager::createNoiseReducerViewModel()
{
    const std::optional<QString> token = m_collaborators.readToken();
    if (!token) {
        QTimer::singleShot(0, this, [request = m_collaborators.requestGuestAccount] { request(); });
        return nullptr;
    }
    if (!m_ffmpegWorkerProtocol) {
        return nullptr;
    }
    auto job = std::make_unique<NoiseReducerViewModel>(
        this, m_ffmpegWorkerProtocol, std::make_unique<NoiseReducerPropertyManager>(this), token);
    if (m_keepWorkingFiles) {
        job->keepWorkingFiles();
    }
    if (m_collaborators.prepareJob) {
        m_collaborators.prepareJob(*job);
    }
    return job;
}

void OnlineDenoiseManager::keepWorkingFiles()
{
    m_keepWorkingFiles = true;
    m_directory.keepJobFolders();
    if (m_noiseReducerViewModel) {
        m_noiseReducerViewModel->keepWorkingFiles();
    }
}

QString OnlineDenoiseManager::boostedOutputPath(const QString &fileExtension) const
{
    return m_directory.getBoostedOutputPath(fileExtension);
}

void OnlineDenoiseManager::logPlayedAfterDenoise()
{
    QPointer<OnlineDenoiseManager> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->m_collaborators.usageReporter) {
            const NoiseReducerViewModel *job = self->m_noiseReducerViewModel.get();
            self->m_collaborators.usageReporter->sendPlayedAfterDenoise(job ? job->getProcessID()
                                                                            : std::nullopt);
        }
    });
}

void OnlineDenoiseManager::moveBoostedOutput(
    bool success, const QString &boostedPath, const QString &denoisedPath,
    const std::function<void(bool, const QString &)> &completion)
{
    const QString destination = boostedOutputPath(FileInfoVerifier::pathExtension(denoisedPath));
    bool placed = false;
    if (success) {
        // One step over the earlier copy: it stays until the new one replaces it.
        std::error_code error;
        std::filesystem::rename(boostedPath.toStdString(), destination.toStdString(), error);
        placed = !error;
        if (error) {
            qCWarning(lcDenoise).noquote()
                << "Cannot move item at" << boostedPath << "to" << destination << ":"
                << QString::fromStdString(error.message());
        }
    }
    completion(placed, destination);
}

// ---- The job's reports --------------------------------------------------------

void OnlineDenoiseManager::onStateChange(const ProcessState &state)
{
    if (DenoiseManagerDelegate *listener = delegate()) {
        listener->onStateChange(state);
    }
}

void OnlineDenoiseManager::onProgress(double progress)
{
    if (DenoiseManagerDelegate *listener = delegate()) {
        listener->onProgress(static_cast<float>(progress));
    }
}

void OnlineDenoiseManager::onFailed(const ProcessState &, const ErrorType &error)
{
    if (DenoiseManagerDelegate *listener = delegate()) {
        listener->onDenoiseFailed(error);
    }
}

void OnlineDenoiseManager::onComplete(const QString &outputFilePath)
{
    DenoiseManagerDelegate *listener = delegate();
    if (listener && m_inputFileType) {
        listener->onDenoiseCompleted(outputFilePath);
    }
}

void OnlineDenoiseManager::logAnalytics(const QString &, const QString &, const QString &) {}

void OnlineDenoiseManager::logDenoiseStep(const ProcessState &processState,
                                          AnalyticsHelper::State status,
                                          std::optional<double> duration, bool isRetry)
{
    if (DenoiseManagerDelegate *listener = delegate()) {
        listener->logDenoiseStep(processState, status, duration, isRetry);
    }
}

void OnlineDenoiseManager::showError(const QString &, const QString &)
{
    if (DenoiseManagerDelegate *listener = delegate()) {
        listener->onDenoiseFailed(ErrorType(ErrorType::Case::canceledByUser));
    }
}

} // namespace QuillfernKit
