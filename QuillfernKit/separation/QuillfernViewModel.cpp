#include "QuillfernViewModel.h"

#include "InputPreparation.h"
#include "SeparationLog.h"
#include "ServerExchange.h"
#include "StemDownload.h"

#include <QFileInfo>

namespace QuillfernKit {

namespace {

using Case = QuillfernProcessState::Case;
using ArgumentList = FFmpegWorkerProtocol::ArgumentList;

QStringList toTexts(const ArgumentList &arguments)
{
    QStringList texts;
    for (const std::string &argument : arguments) {
        texts.append(QString::fromStdString(argument));
    }
    return texts;
}

std::string plainPath(const QString &path)
{
    return QFileInfo(path).absoluteFilePath().toStdString();
}

} // namespace

QuillfernViewModel::QuillfernViewModel(QuillfernProtocol *quillfernResponseProtocol,
                                       FFmpegWorkerProtocol *ffmpegWorkerProtocol,
                                       std::unique_ptr<PropertyManagerProtocol> propertyManager,
                                       std::optional<QString> userToken, QObject *parent)
    : QObject(parent), m_quillfernPropertyManager(std::move(propertyManager)),
      m_quillfernResponseProtocol(quillfernResponseProtocol),
      m_ffmpegWorkerProtocol(ffmpegWorkerProtocol)
{
    const SeparationStepReports reports{
        [this](double percentage) { updateProgress(percentage); },
        [this](const State &state, const ErrorType &error, const std::optional<State> &resumeAt) {
            handleFailure(state, error, resumeAt);
        }};
    m_preparation = std::make_unique<InputPreparation>(
        ffmpegWorkerProtocol, m_quillfernPropertyManager.get(), &m_filePathManager, reports);
    m_exchange = std::make_unique<ServerExchange>(std::move(userToken), reports);
}

QuillfernViewModel::~QuillfernViewModel()
{
    stopWork();
    m_preparation.reset();
    m_exchange.reset();
}

void QuillfernViewModel::setStatusCheckDelayMs(int milliseconds)
{
    m_exchange->setStatusCheckDelayMs(milliseconds);
}

void QuillfernViewModel::setTransferTimeoutMs(int milliseconds)
{
    m_exchange->setTransferTimeoutMs(milliseconds);
}

// ---- Shared machinery ------------------------------------------------------

bool QuillfernViewModel::isCancelled() const
{
    return m_canceled || m_processState == Case::CANCELED;
}

void QuillfernViewModel::setProcessState(const State &state)
{
    m_processState = state;
    Q_EMIT processStateChanged();
}

void QuillfernViewModel::setProcessMode(ProcessMode mode)
{
    if (m_processMode != mode) {
        m_processMode = mode;
        Q_EMIT processModeChanged();
    }
}

void QuillfernViewModel::updateProcessState(const State &state)
{
    stopProgressTimer();
    logStepAnalytics(state);
    m_generation.post([this, state] {
        setProcessState(state);
        updateProgress(0);
        if (m_quillfernResponseProtocol) {
            m_quillfernResponseProtocol->onStateChange(state);
        }
    });
    if (state == Case::DONE) {
        m_lastFailedState.reset();
    }
}

void QuillfernViewModel::logStepAnalytics(const State &state)
{
    using Status = AnalyticsHelper::State;
    const State previous = m_activeStep;
    const auto now = std::chrono::steady_clock::now();
    if (previous.isWorkingStep() && m_quillfernResponseProtocol) {
        std::optional<double> duration;
        if (m_startTime) {
            duration = std::chrono::duration<double>(now - *m_startTime).count();
        }
        const Status status = state == Case::FAILED     ? Status::FAILED
                              : state == Case::CANCELED ? Status::CANCELLED
                                                        : Status::SUCCESS;
        m_quillfernResponseProtocol->logTWKProcessAnalytics(previous, status, duration, m_isRetry);
    }
    m_activeStep = state;
    if (state.isWorkingStep()) {
        m_startTime = now;
        if (m_quillfernResponseProtocol) {
            m_quillfernResponseProtocol->logTWKProcessAnalytics(state, Status::STARTED,
                                                                std::nullopt, m_isRetry);
        }
    }
}

void QuillfernViewModel::updateProgress(double percentage)
{
    if (isCancelled()) {
        return;
    }
    m_generation.post([this, percentage] {
        if (isCancelled() || !m_quillfernResponseProtocol) {
            return;
        }
        m_quillfernResponseProtocol->onProgress(
            m_processState.alreadyDone() + m_processState.progressRatio() * percentage / 100.0);
    });
}

void QuillfernViewModel::startProgressTimer()
{
    m_timerObserver.start([this] {
        if (!isCancelled() && m_quillfernResponseProtocol) {
            m_quillfernResponseProtocol->onProgress(m_ffmpegWorkerProtocol->getProgress());
        }
    });
}

void QuillfernViewModel::stopProgressTimer()
{
    m_timerObserver.stop();
}

void QuillfernViewModel::handleFailure(const State &state, const ErrorType &error,
                                       const std::optional<State> &resumeAt)
{
    saveLastFailedState(resumeAt ? *resumeAt : state);
    stopProgressTimer();
    updateProcessState(State::FAILED(ErrorType::anyError(error.errorDescription())));
    if (m_quillfernResponseProtocol) {
        m_quillfernResponseProtocol->onFailed(state, error);
    }
}

void QuillfernViewModel::failUnsupportedFile()
{
    const ErrorType error(ErrorType::Case::unsupportedOrInvalidFile);
    stopProgressTimer();
    updateProcessState(State::FAILED(error));
    if (m_quillfernResponseProtocol) {
        m_quillfernResponseProtocol->onFailed(m_processState, error);
    }
}

bool QuillfernViewModel::isNoSpaceLeftError(const std::string &output)
{
    if (output.find("No space left on device") == std::string::npos) {
        return false;
    }
    handleFailure(m_processState, ErrorType(ErrorType::Case::lowStorage));
    return true;
}

void QuillfernViewModel::saveLastFailedState(const std::optional<State> &state)
{
    if (!state || !state->isWorkingStep()) {
        m_lastFailedState.reset();
        return;
    }
    m_lastFailedState = state;
}

// ---- Cancel and resume -----------------------------------------------------

void QuillfernViewModel::cancelSeparating()
{
    if (m_ffmpegWorkerProtocol) {
        m_ffmpegWorkerProtocol->cancel();
    }
    stopWork();
    publishCanceled();
}

void QuillfernViewModel::stopWork()
{
    m_preparation->cancel();
    if (m_merging) {
        m_ffmpegWorkerProtocol->cancel();
    }
    cancelRequests();
    stopProgressTimer();
}

void QuillfernViewModel::cancelRequests()
{
    m_exchange->cancel();
    if (StemDownload *download = m_downloadRequest) {
        m_downloadRequest = nullptr;
        download->cancel();
        download->deleteLater();
    }
}

void QuillfernViewModel::publishCanceled()
{
    saveLastFailedState(m_processState);
    stopProgressTimer();
    m_generation.advance();
    m_canceled = true;
    updateProcessState(State(Case::CANCELED));
    if (m_quillfernResponseProtocol) {
        m_quillfernResponseProtocol->onFailed(m_processState,
                                              ErrorType(ErrorType::Case::canceledByUser));
    }
}

void QuillfernViewModel::retryLastFailedState()
{
    if (!m_lastFailedState) {
        return;
    }
    stopWork();
    const State state = *m_lastFailedState;
    m_lastFailedState.reset();
    m_isRetry = true;
    m_canceled = false;
    m_generation.advance();
    setProcessState(state);
    switch (state.kind()) {
    case Case::INITIALIZING:
        // The same job again, in its folder.
        m_isRetry = false;
        beginSeparating(state.fileURL(), state.processMode());
        break;
    case Case::FETCHING_INFO:
        fetchFileInfo(state.fileURL());
        break;
    case Case::CONVERTING:
        convertAudio(state.fileURL(), state.vocalOutputPath(), state.musicOutputPath());
        break;
    case Case::SPLITTING:
        splitAudio(state.fileURL(), state.vocalOutputPath(), state.musicOutputPath());
        break;
    case Case::UPLOADING:
        uploadAudio(state.audioURL(), state.vocalOutputPath(), state.musicOutputPath());
        break;
    case Case::PROCESSING:
        startProcessing(state.processID(), state.vocalOutputPath(), state.musicOutputPath());
        break;
    case Case::DOWNLOADING_VOCAL:
        downloadVocal(state.separatedVocalFileURL(), state.separatedMusicFileURL(),
                      state.vocalOutputPath(), state.musicOutputPath());
        break;
    case Case::DOWNLOADING_MUSIC:
        downloadMusic(state.separatedMusicFileURL(), state.vocalAudioFilePath(),
                      state.vocalOutputPath(), state.musicOutputPath());
        break;
    default:
        break;
    }
}

// ---- Input preparation -----------------------------------------------------

void QuillfernViewModel::startSeparating(const QString &fileURL)
{
    const QString path = QFileInfo(fileURL).absoluteFilePath();
    const auto mode = m_verifier.processModeOf(path);
    if (mode) {
        startSeparating(path, *mode);
        return;
    }
    stopWork();
    m_generation.advance();
    if (m_quillfernResponseProtocol) {
        m_quillfernResponseProtocol->logAnalytics(QStringLiteral("V3_INPUT_FILE_TYPE"),
                                                  QStringLiteral("Values"),
                                                  FileInfoVerifier::pathExtension(path));
    }
    failUnsupportedFile();
}

void QuillfernViewModel::startSeparating(const QString &fileURL, ProcessMode processMode)
{
    stopWork();
    m_isRetry = false;
    m_generation.advance();
    const QString path = QFileInfo(fileURL).absoluteFilePath();
    m_filePathManager.endJob();
    beginSeparating(path, processMode);
}

void QuillfernViewModel::beginSeparating(const QString &path, ProcessMode processMode)
{
    m_lastFailedState.reset();
    m_canceled = false;
    const State state = State::INITIALIZING(path, processMode);
    updateProcessState(state);
    if (!beginJobFolder(state)) {
        return;
    }
    m_inputURL = path;
    setProcessMode(processMode);
    if (m_quillfernPropertyManager) {
        m_quillfernPropertyManager->setProcessMode(processMode);
    }
    if (m_quillfernResponseProtocol) {
        m_quillfernResponseProtocol->logAnalytics(QStringLiteral("V3_INPUT_FILE_TYPE"),
                                                  QStringLiteral("Values"),
                                                  FileInfoVerifier::pathExtension(path));
    }
    fetchFileInfo(path);
}

bool QuillfernViewModel::beginJobFolder(const State &state)
{
    if (m_filePathManager.hasJob()) {
        return true;
    }
    QString error;
    if (m_filePathManager.beginJob(&error)) {
        return true;
    }
    qCWarning(lcSeparation).noquote() << error;
    handleFailure(state, ErrorType::anyError(error));
    return false;
}

void QuillfernViewModel::fetchFileInfo(const QString &fileURL)
{
    updateProcessState(State::FETCHING_INFO(fileURL));
    m_preparation->fetchFileInfo(fileURL, m_processMode,
                                 [this, fileURL](const QString &vocal, const QString &music) {
                                     if (m_processMode == ProcessMode::VIDEO) {
                                         splitAudio(fileURL, vocal, music);
                                     } else {
                                         convertAudio(fileURL, vocal, music);
                                     }
                                 });
}

void QuillfernViewModel::convertAudio(const QString &fileURL, const QString &vocalOutputPath,
                                      const QString &musicOutputPath)
{
    prepareAudio(PrepareStep::Convert,
                 State::CONVERTING(fileURL, vocalOutputPath, musicOutputPath));
}

void QuillfernViewModel::splitAudio(const QString &fileURL, const QString &vocalOutputPath,
                                    const QString &musicOutputPath)
{
    prepareAudio(PrepareStep::Split, State::SPLITTING(fileURL, vocalOutputPath, musicOutputPath));
}

void QuillfernViewModel::prepareAudio(PrepareStep step, const State &state)
{
    if (isCancelled()) {
        return;
    }
    updateProcessState(state);
    m_preparation->prepare(step == PrepareStep::Convert ? InputPreparation::Kind::Convert
                                                        : InputPreparation::Kind::Split,
                           state, [this, state](const QString &audio) {
                               uploadAudio(audio, state.vocalOutputPath(), state.musicOutputPath());
                           });
}

void QuillfernViewModel::mergeAudioAndVideo(const QString &inputVideoURL, const QString &audioPath,
                                            MergeCompletion completion)
{
    Q_UNUSED(inputVideoURL);
    m_canceled = false;
    setProcessState(State(Case::NONE));
    if (!m_quillfernPropertyManager || !m_quillfernPropertyManager->hasVideo()) {
        const ErrorType error = ErrorType::notFound(QStringLiteral("mergeCommand"));
        handleFailure(m_processState, error);
        completion(std::nullopt, error);
        return;
    }
    const QString output = m_filePathManager.getFileURL(m_filePathManager.temp_video);
    m_quillfernPropertyManager->updateAudioInputFilePath(plainPath(audioPath));
    m_quillfernPropertyManager->updateVideoOutputFilePath(plainPath(output));
    m_quillfernPropertyManager->useMovOutput();
    const ArgumentList arguments = m_quillfernPropertyManager->getAudioVideoMergeCommand();
    startProgressTimer();
    m_merging = true;
    QPointer<QuillfernViewModel> self(this);
    const auto current = m_generation.guard();
    m_ffmpegWorkerProtocol->executeFFmpeg(arguments, [=](bool success, const std::string &log) {
        if (self) {
            self->m_merging = false;
        }
        if (!self || !current()) {
            completion(std::nullopt, ErrorType(ErrorType::Case::canceledByUser));
            return;
        }
        self->handleMergeResult(arguments, output, completion, success, log);
    });
}

void QuillfernViewModel::handleMergeResult(const ArgumentList &arguments, const QString &output,
                                           const MergeCompletion &completion, bool success,
                                           const std::string &log)
{
    stopProgressTimer();
    if (isCancelled()) {
        completion(std::nullopt, ErrorType(ErrorType::Case::canceledByUser));
        return;
    }
    if (success) {
        completion(output, std::nullopt);
        return;
    }
    if (isNoSpaceLeftError(log)) {
        completion(std::nullopt, ErrorType(ErrorType::Case::lowStorage));
        return;
    }
    completion(std::nullopt, ErrorType::anyError(QStringLiteral("ERROR: merge execution failed")));
    handleFailure(m_processState,
                  ErrorType::ffmepgError(QStringLiteral("Unable to merge the Audio and Video"),
                                         toTexts(arguments), QString::fromStdString(log)));
}

// ---- Server exchange -------------------------------------------------------

void QuillfernViewModel::uploadAudio(const QString &audioURL, const QString &vocalOutputPath,
                                     const QString &musicOutputPath)
{
    if (isCancelled()) {
        return;
    }
    const State state = State::UPLOADING(audioURL, vocalOutputPath, musicOutputPath);
    updateProcessState(state);
    m_exchange->upload(state, [this, state](qint64 processID) {
        m_processID = processID;
        startProcessing(processID, state.vocalOutputPath(), state.musicOutputPath());
    });
}

void QuillfernViewModel::startProcessing(qint64 processID, const QString &vocalOutputPath,
                                         const QString &musicOutputPath)
{
    if (isCancelled()) {
        return;
    }
    const State state = State::PROCESSING(processID, vocalOutputPath, musicOutputPath);
    updateProcessState(state);
    m_exchange->follow(state, [this, state](const QUrl &vocal, const QUrl &music) {
        downloadVocal(vocal, music, state.vocalOutputPath(), state.musicOutputPath());
    });
}

void QuillfernViewModel::startDownload(const State &state, const QUrl &address,
                                       const QString &destination, std::function<void()> onSuccess)
{
    cancelRequests();
    auto *download = new StemDownload(address, destination, m_exchange->transferTimeoutMs(), this);
    m_downloadRequest = download;
    const auto current = m_generation.guard();
    download->start(
        [this, current](double fraction) {
            if (current()) {
                updateProgress(fraction * 100.0);
            }
        },
        [this, state, download, current, onSuccess](const QString &error) {
            if (m_downloadRequest == download) {
                m_downloadRequest = nullptr;
            }
            download->deleteLater();
            if (!current()) {
                return;
            }
            if (error.isEmpty()) {
                onSuccess();
            } else {
                handleFailure(state, ErrorType::anyError(error));
            }
        });
}

void QuillfernViewModel::downloadVocal(const QUrl &separatedVocalFileURL,
                                       const QUrl &separatedMusicFileURL,
                                       const QString &vocalOutputPath,
                                       const QString &musicOutputPath)
{
    if (isCancelled()) {
        return;
    }
    const State state = State::DOWNLOADING_VOCAL(separatedVocalFileURL, separatedMusicFileURL,
                                                 vocalOutputPath, musicOutputPath);
    updateProcessState(state);
    const QString destination = m_filePathManager.getFileURL(m_filePathManager.vocal_audio);
    startDownload(state, separatedVocalFileURL, destination, [=, this] {
        if (!m_inputURL) {
            handleFailure(state, ErrorType::notFound(QStringLiteral("inputURL")));
            return;
        }
        downloadMusic(separatedMusicFileURL, destination, vocalOutputPath, musicOutputPath);
    });
}

void QuillfernViewModel::downloadMusic(const QUrl &separatedMusicFileURL,
                                       const QString &vocalAudioFilePath,
                                       const QString &vocalOutputPath,
                                       const QString &musicOutputPath)
{
    if (isCancelled()) {
        return;
    }
    const State state = State::DOWNLOADING_MUSIC(separatedMusicFileURL, vocalAudioFilePath,
                                                 vocalOutputPath, musicOutputPath);
    updateProcessState(state);
    const QString destination = m_filePathManager.getFileURL(m_filePathManager.music_audio);
    startDownload(state, separatedMusicFileURL, destination,
                  [=, this] { finishSeparation(vocalAudioFilePath, destination); });
}

void QuillfernViewModel::finishSeparation(const QString &vocalFile, const QString &musicFile)
{
    if (isCancelled()) {
        return;
    }
    updateProgress(100);
    updateProcessState(State(Case::DONE));
    if (m_quillfernResponseProtocol) {
        m_quillfernResponseProtocol->onComplete(vocalFile, musicFile);
    }
}

} // namespace QuillfernKit
