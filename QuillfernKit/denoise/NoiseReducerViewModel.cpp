#include "NoiseReducerViewModel.h"

#include "DenoiseExchange.h"
#include "DenoisePreparation.h"
#include "StemDownload.h"

#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace QuillfernKit {

namespace {

using Case = ProcessState::Case;
using Verdict = DenoiseReplyReader::Verdict;
using Status = AnalyticsHelper::State;

QString absolutePath(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

// The first seven cases: the steps that do the job's work.
bool isWorkingStep(const ProcessState &state)
{
    return state.kind() < Case::NONE;
}

Status closingStatus(const ProcessState &next)
{
    if (next.kind() == Case::FAILED) {
        return Status::FAILED;
    }
    return next.kind() == Case::CANCELED ? Status::CANCELLED : Status::SUCCESS;
}

ErrorType mergeError(const FFmpegWorkerProtocol::ArgumentList &arguments, const std::string &log)
{
    if (log.find("No space left on device") != std::string::npos) {
        return ErrorType::anyError(DenoisePreparation::lowStorageText());
    }
    QStringList command;
    for (const std::string &argument : arguments) {
        command.append(QString::fromStdString(argument));
    }
    return ErrorType::ffmepgError(QStringLiteral("Unable to merge the Audio and Video"), command,
                                  QString::fromStdString(log));
}

} // namespace

NoiseReducerViewModel::NoiseReducerViewModel(
    DenoiseResponseProtocol *denoiseResponseProtocol, FFmpegWorkerProtocol *ffmpegWorkerProtocol,
    std::unique_ptr<PropertyManagerProtocol> noiseReducerPropertyManager,
    std::optional<QString> userToken, QObject *parent)
    : QObject(parent), m_noiseReducerPropertyManager(std::move(noiseReducerPropertyManager)),
      m_denoiseResponseProtocol(denoiseResponseProtocol),
      m_ffmpegWorkerProtocol(ffmpegWorkerProtocol), m_userToken(std::move(userToken)),
      m_preparation(std::make_unique<DenoisePreparation>(
          ffmpegWorkerProtocol, m_noiseReducerPropertyManager.get(), &m_filePathManager)),
      m_dataRequest(std::make_unique<DenoiseExchange>())
{
}

NoiseReducerViewModel::~NoiseReducerViewModel()
{
    m_generation.advance();
    stopWork();
    if (m_merging && m_ffmpegWorkerProtocol) {
        m_ffmpegWorkerProtocol->cancel();
    }
    m_preparation.reset();
    m_dataRequest.reset();
}

void NoiseReducerViewModel::setTransferTimeoutMs(int milliseconds)
{
    m_dataRequest->setTransferTimeoutMs(milliseconds);
}

void NoiseReducerViewModel::setRetryTimer(std::shared_ptr<RetryTimer> retryTimer)
{
    m_retryTimer = std::move(retryTimer);
}

// ---- Publication, progress and failures -------------------------------------

bool NoiseReducerViewModel::isCancelled() const
{
    return m_canceled;
}

std::function<void()> NoiseReducerViewModel::guarded(std::function<void()> function) const
{
    return [current = m_generation.guard(), function = std::move(function)] {
        if (current()) {
            function();
        }
    };
}

void NoiseReducerViewModel::setProcessState(const State &state)
{
    m_processState = state;
    Q_EMIT processStateChanged();
}

void NoiseReducerViewModel::setProcessMode(ProcessMode mode)
{
    if (m_processMode != mode) {
        m_processMode = mode;
        Q_EMIT processModeChanged();
    }
}

void NoiseReducerViewModel::updateProcessState(const State &state)
{
    stopProgressTimer();
    logStepAnalytics(state);
    m_generation.post([this, state] {
        setProcessState(state);
        updateProgress(0);
        if (m_denoiseResponseProtocol) {
            m_denoiseResponseProtocol->onStateChange(state);
        }
    });
    if (state.kind() == Case::DONE) {
        m_lastFailedState.reset();
    }
}

void NoiseReducerViewModel::logStepAnalytics(const State &state)
{
    const auto now = std::chrono::steady_clock::now();
    DenoiseResponseProtocol *listener = m_denoiseResponseProtocol;
    if (listener && isWorkingStep(m_activeStep)) {
        const std::optional<double> seconds =
            m_startTime
                ? std::optional<double>(std::chrono::duration<double>(now - *m_startTime).count())
                : std::nullopt;
        listener->logDenoiseStep(m_activeStep, closingStatus(state), seconds, m_isRetry);
    }
    m_activeStep = state;
    if (!isWorkingStep(state)) {
        return;
    }
    m_startTime = now;
    if (listener) {
        listener->logDenoiseStep(state, Status::STARTED, std::nullopt, m_isRetry);
    }
}

void NoiseReducerViewModel::updateProgress(double percentage)
{
    if (isCancelled()) {
        return;
    }
    m_generation.post([this, percentage] {
        if (!isCancelled() && m_denoiseResponseProtocol) {
            m_denoiseResponseProtocol->onProgress(
                m_processState.alreadyDone() + m_processState.progressRatio() * percentage / 100.0);
        }
    });
}

void NoiseReducerViewModel::startProgressTimer(bool weighted)
{
    m_timerObserver.start([this, weighted] {
        const double percent = m_ffmpegWorkerProtocol ? m_ffmpegWorkerProtocol->getProgress() : 0;
        if (weighted) {
            updateProgress(percent);
        } else if (!isCancelled() && m_denoiseResponseProtocol) {
            m_denoiseResponseProtocol->onProgress(percent);
        }
    });
}

void NoiseReducerViewModel::stopProgressTimer()
{
    m_timerObserver.stop();
}

void NoiseReducerViewModel::handleFailure(const State &state, const ErrorType &error,
                                          const std::optional<State> &resumeAt)
{
    saveLastFailedState(resumeAt ? *resumeAt : state);
    stopProgressTimer();
    updateProcessState(State(Case::FAILED));
    if (m_denoiseResponseProtocol) {
        m_denoiseResponseProtocol->onFailed(state, error);
    }
}

void NoiseReducerViewModel::failWithEvent(const State &state, const ErrorType &error,
                                          std::optional<int> status,
                                          const std::optional<State> &resumeAt)
{
    handleFailure(state, error, resumeAt);
    if (status && m_denoiseResponseProtocol) {
        m_denoiseResponseProtocol->logAnalytics(QStringLiteral("V3_PROCESS_FAILURE_STATUS_CODE"),
                                                QStringLiteral("Values"), QString::number(*status));
    }
}

void NoiseReducerViewModel::failUnsupportedFile()
{
    stopProgressTimer();
    const State before = m_processState;
    updateProcessState(State(Case::FAILED));
    if (m_denoiseResponseProtocol) {
        m_denoiseResponseProtocol->onFailed(before,
                                            ErrorType(ErrorType::Case::unsupportedOrInvalidFile));
    }
}

void NoiseReducerViewModel::saveLastFailedState(const std::optional<State> &state)
{
    if (state && isWorkingStep(*state)) {
        m_lastFailedState = state;
    } else {
        m_lastFailedState.reset();
    }
}

// ---- Cancel and resume --------------------------------------------------------

void NoiseReducerViewModel::stopWork()
{
    m_preparation->cancel();
    cancelRequests();
    stopProgressTimer();
}

void NoiseReducerViewModel::detach()
{
    m_generation.advance();
    stopWork();
    m_denoiseResponseProtocol = nullptr;
}

void NoiseReducerViewModel::cancelDenoising()
{
    if (m_ffmpegWorkerProtocol) {
        m_ffmpegWorkerProtocol->cancel();
    }
    cancelRequests();
    publishCanceled();
}

void NoiseReducerViewModel::cancelRequests()
{
    m_dataRequest->cancel();
    if (StemDownload *download = m_downloadRequest) {
        m_downloadRequest = nullptr;
        download->cancel();
        download->deleteLater();
    }
}

void NoiseReducerViewModel::publishCanceled()
{
    // Nothing armed before (a run, a reply, a waiting question or retry)
    // reaches the job from now on.
    stopWork();
    m_generation.advance();
    saveLastFailedState(m_processState);
    m_canceled = true;
    const State before = m_processState;
    updateProcessState(State(Case::CANCELED));
    if (m_denoiseResponseProtocol) {
        m_denoiseResponseProtocol->onFailed(before, ErrorType(ErrorType::Case::canceledByUser));
    }
}

void NoiseReducerViewModel::retryLastFailedState()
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
        beginDenoising(state.fileURL(), state.processMode());
        break;
    case Case::FETCHING_INFO:
        fetchFileInfo(state.fileURL());
        break;
    case Case::CONVERTING:
        convertAudio(state.fileURL());
        break;
    case Case::SPLITTING:
        splitAudio(state.fileURL());
        break;
    case Case::UPLOADING:
        uploadAudio(state.audioURL(), state.maxRetryCount());
        break;
    case Case::PROCESSING:
        updateProcessState(State::PROCESSING(state.processID()));
        checkDenoiseStatus(state.processID(), 3);
        break;
    case Case::DOWNLOADING:
        downloadDenoisedAudio(QUrl(state.denoisedFileURL()), state.maxRetryCount());
        break;
    default:
        break;
    }
}

void NoiseReducerViewModel::scheduleRetry(int maxRetryCount, std::function<void()> action)
{
    const std::chrono::milliseconds delay =
        std::chrono::seconds(std::max(0, 3 - maxRetryCount + 1));
    std::function<void()> work = guarded(std::move(action));
    if (m_retryTimer) {
        m_retryTimer->schedule(delay, this, std::move(work));
    } else {
        QTimer::singleShot(delay, this, std::move(work));
    }
}

// ---- Local steps ----------------------------------------------------------------

void NoiseReducerViewModel::startDenoising(const QString &fileURL)
{
    const QString path = absolutePath(fileURL);
    if (const auto mode = m_verifier.processModeOf(path)) {
        startDenoising(path, *mode);
        return;
    }
    stopWork();
    m_generation.advance();
    if (m_denoiseResponseProtocol) {
        m_denoiseResponseProtocol->logAnalytics(QStringLiteral("V3_INPUT_FILE_TYPE"),
                                                QStringLiteral("Values"),
                                                FileInfoVerifier::pathExtension(path));
    }
    failUnsupportedFile();
}

void NoiseReducerViewModel::startDenoising(const QString &fileURL, ProcessMode processMode)
{
    stopWork();
    m_isRetry = false;
    m_generation.advance();
    m_filePathManager.endJob();
    beginDenoising(absolutePath(fileURL), processMode);
}

void NoiseReducerViewModel::beginDenoising(const QString &path, ProcessMode processMode)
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
    if (m_noiseReducerPropertyManager) {
        m_noiseReducerPropertyManager->setProcessMode(processMode);
    }
    if (m_denoiseResponseProtocol) {
        m_denoiseResponseProtocol->logAnalytics(QStringLiteral("V3_INPUT_FILE_TYPE"),
                                                QStringLiteral("Values"),
                                                FileInfoVerifier::pathExtension(path));
    }
    fetchFileInfo(path);
}

bool NoiseReducerViewModel::beginJobFolder(const State &state)
{
    QString error;
    if (m_filePathManager.hasJob() || m_filePathManager.beginJob(&error)) {
        return true;
    }
    handleFailure(state, ErrorType::anyError(error));
    return false;
}

void NoiseReducerViewModel::fetchFileInfo(const QString &fileURL)
{
    const State state = State::FETCHING_INFO(fileURL);
    updateProcessState(state);
    startProgressTimer(true);
    const ProcessMode mode = m_processMode;
    m_preparation->fetchFileInfo(
        fileURL, mode, guarded([this, fileURL, mode] {
            if (mode == ProcessMode::VIDEO) {
                splitAudio(fileURL);
            } else {
                convertAudio(fileURL);
            }
        }),
        [this, state, current = m_generation.guard()](const ErrorType &error) {
            if (current()) {
                handleFailure(state, error);
            }
        });
}

void NoiseReducerViewModel::convertAudio(const QString &fileURL)
{
    if (!isCancelled()) {
        prepareAudio(State::CONVERTING(fileURL));
    }
}

void NoiseReducerViewModel::splitAudio(const QString &fileURL)
{
    if (!isCancelled()) {
        prepareAudio(State::SPLITTING(fileURL));
    }
}

void NoiseReducerViewModel::prepareAudio(const State &state)
{
    updateProcessState(state);
    startProgressTimer(true);
    const auto kind = state.kind() == Case::SPLITTING ? DenoisePreparation::Kind::Split
                                                      : DenoisePreparation::Kind::Convert;
    const auto current = m_generation.guard();
    m_preparation->prepare(
        kind,
        [this, current](const QString &audio) {
            if (current()) {
                uploadAudio(audio, 3);
            }
        },
        [this, state, current](const ErrorType &error) {
            if (current()) {
                handleFailure(state, error);
            }
        });
}

// ---- Server exchange --------------------------------------------------------------

void NoiseReducerViewModel::uploadAudio(const QString &audioURL, int maxRetryCount)
{
    if (isCancelled()) {
        return;
    }
    const State state = State::UPLOADING(audioURL, maxRetryCount);
    updateProcessState(state);
    m_preparedAudio = audioURL;
    if (!m_userToken) {
        handleFailure(state, ErrorType(ErrorType::Case::authTokenNotFound));
        return;
    }
    const auto error = m_dataRequest->upload(
        audioURL, *m_userToken, [this](double fraction) { updateProgress(fraction * 100.0); },
        [this, state](const DenoiseReply &reply) { handleUploadReply(state, reply); });
    if (error) {
        handleFailure(state, *error);
    }
}

void NoiseReducerViewModel::handleUploadReply(const State &state, const DenoiseReply &reply)
{
    const Outcome outcome = DenoiseReplyReader::readUpload(reply, state.maxRetryCount());
    switch (outcome.verdict) {
    case Verdict::Retry:
        scheduleRetry(state.maxRetryCount(),
                      [this, state] { uploadAudio(state.audioURL(), state.maxRetryCount() - 1); });
        break;
    case Verdict::Succeeded:
        m_processID = outcome.processID;
        updateProcessState(State::PROCESSING(outcome.processID));
        checkDenoiseStatus(outcome.processID, 3);
        break;
    default:
        failWithEvent(state, *outcome.error, outcome.eventStatus);
        break;
    }
}

void NoiseReducerViewModel::checkDenoiseStatus(qint64 processID, int maxRetryCount)
{
    if (isCancelled()) {
        return;
    }
    QTimer::singleShot(m_statusCheckDelayMs, this, guarded([this, processID, maxRetryCount] {
                           askStatus(processID, maxRetryCount);
                       }));
}

void NoiseReducerViewModel::askStatus(qint64 processID, int maxRetryCount)
{
    const State state = State::PROCESSING(processID);
    if (!m_userToken) {
        handleFailure(state, ErrorType::notFound(QStringLiteral("authToken")));
        return;
    }
    const auto error = m_dataRequest->askStatus(
        processID, *m_userToken, [this, processID, maxRetryCount](const DenoiseReply &reply) {
            handleStatusReply(processID, maxRetryCount, reply);
        });
    if (error) {
        handleFailure(state, *error);
    }
}

void NoiseReducerViewModel::handleStatusReply(qint64 processID, int maxRetryCount,
                                              const DenoiseReply &reply)
{
    const Outcome outcome = DenoiseReplyReader::readStatus(reply, maxRetryCount);
    switch (outcome.verdict) {
    case Verdict::Retry:
        scheduleRetry(maxRetryCount, [this, processID, maxRetryCount] {
            checkDenoiseStatus(processID, maxRetryCount - 1);
        });
        break;
    case Verdict::Running:
        updateProgress(outcome.progress);
        checkDenoiseStatus(processID, 3);
        break;
    case Verdict::Succeeded:
        downloadDenoisedAudio(outcome.audio, 3);
        break;
    default: {
        // A job the server lost cannot come back by asking again: a retry
        // uploads the prepared file anew.
        std::optional<State> resumeAt;
        if (outcome.error->kind() == ErrorType::Case::processFailedTryAgain && m_preparedAudio) {
            resumeAt = State::UPLOADING(*m_preparedAudio, 3);
        }
        failWithEvent(State::PROCESSING(processID), *outcome.error, outcome.eventStatus, resumeAt);
        break;
    }
    }
}

void NoiseReducerViewModel::downloadDenoisedAudio(const QUrl &url, int maxRetryCount)
{
    if (isCancelled()) {
        return;
    }
    const State state = State::DOWNLOADING(url.toString(), maxRetryCount);
    updateProcessState(state);
    cancelRequests();
    const QString destination = m_filePathManager.getFileURL(m_filePathManager.denoised_audio);
    auto *download = new StemDownload(url, destination, m_dataRequest->transferTimeoutMs(), this);
    m_downloadRequest = download;
    const auto current = m_generation.guard();
    download->start(
        [this, current](double fraction) {
            if (current()) {
                updateProgress(fraction * 100.0);
            }
        },
        [this, state, download, current](const QString &error) {
            if (m_downloadRequest == download) {
                m_downloadRequest = nullptr;
            }
            download->deleteLater();
            if (current()) {
                handleDownloaded(state, download, error);
            }
        });
}

void NoiseReducerViewModel::handleDownloaded(const State &state, StemDownload *download,
                                             const QString &error)
{
    if (error.isEmpty()) {
        finishDenoising(m_filePathManager.filePath(m_filePathManager.denoised_audio));
        return;
    }
    const std::optional<int> status = download->httpStatus();
    if (download->wasRefused()) {
        handleFailure(state, ErrorType::anyError(error));
    } else if (!status) {
        handleFailure(state, ErrorType::noResponseFromServer(error));
    } else if (DenoiseReplyReader::shouldRetry(*status, state.maxRetryCount())) {
        scheduleRetry(state.maxRetryCount(), [this, state] {
            downloadDenoisedAudio(QUrl(state.denoisedFileURL()), state.maxRetryCount() - 1);
        });
    } else {
        failWithEvent(state, ErrorType::anyError(error), status);
    }
}

void NoiseReducerViewModel::finishDenoising(const QString &outputURL)
{
    if (isCancelled()) {
        return;
    }
    updateProgress(100);
    updateProcessState(State(Case::DONE));
    if (m_denoiseResponseProtocol) {
        m_denoiseResponseProtocol->onComplete(outputURL);
    }
}

// ---- Merge ----------------------------------------------------------------------------

void NoiseReducerViewModel::mergeAudioAndVideo(const QString &inputVideoURL,
                                               const QString &audioPath, MergeCompletion completion)
{
    // The video is the probed input of the job.
    Q_UNUSED(inputVideoURL);
    std::optional<ErrorType> refusal;
    if (m_merging) {
        refusal = ErrorType::anyError(QStringLiteral("A merge is already running."));
    } else if (isCancelled()) {
        refusal = ErrorType(ErrorType::Case::canceledByUser);
    } else if (!m_noiseReducerPropertyManager || !m_noiseReducerPropertyManager->hasVideo()) {
        refusal = ErrorType::anyError(QStringLiteral("ERROR: mergeCommand failed"));
    } else if (!m_ffmpegWorkerProtocol) {
        refusal = ErrorType::objectNotFound(QStringLiteral("ffmpegWorker"));
    }
    if (refusal) {
        QTimer::singleShot(0, this, [completion, refusal] { completion(std::nullopt, refusal); });
        return;
    }
    const QString output = m_filePathManager.getFileURL(m_filePathManager.denoised_video);
    PropertyManagerProtocol &commands = *m_noiseReducerPropertyManager;
    commands.updateAudioInputFilePath(absolutePath(audioPath).toStdString());
    commands.updateVideoOutputFilePath(absolutePath(output).toStdString());
    commands.useMovOutput();
    const auto arguments = commands.getAudioVideoMergeCommand();
    m_merging = true;
    startProgressTimer(false);
    QPointer<NoiseReducerViewModel> self(this);
    m_ffmpegWorkerProtocol->executeFFmpeg(arguments, [self, completion, arguments, output](
                                                         bool success, const std::string &log) {
        if (!self) {
            return;
        }
        self->m_merging = false;
        if (self->isCancelled()) {
            self->finishMerge(completion, std::nullopt, ErrorType(ErrorType::Case::canceledByUser));
        } else if (success) {
            self->finishMerge(completion, output, std::nullopt);
        } else {
            self->finishMerge(completion, std::nullopt, mergeError(arguments, log));
        }
    });
}

void NoiseReducerViewModel::finishMerge(const MergeCompletion &completion,
                                        const std::optional<QString> &file,
                                        const std::optional<ErrorType> &error)
{
    stopProgressTimer();
    completion(file, error);
}

} // namespace QuillfernKit
