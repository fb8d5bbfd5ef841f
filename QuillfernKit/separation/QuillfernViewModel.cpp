#include "QuillfernViewModel.h"

#include "AudioUploadForm.h"
#include "AudioUploadModel.h"
#include "HttpReasonPhrase.h"
#include "NetworkClient.h"
#include "NetworkError.h"
#include "QuillfernResponseModel.h"
#include "ServerSettings.h"
#include "StemDownload.h"
#include "TarnwickInfoModel.h"
#include "UploadErrorDecoder.h"
#include "URLConfig.h"

#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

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

bool contains(const std::string &text, const char *part)
{
    return text.find(part) != std::string::npos;
}

// What a failed reply looked like, without any header or body.
QString replyDescription(const QNetworkReply *reply)
{
    const QNetworkRequest request = reply->request();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QString method =
        reply->operation() == QNetworkAccessManager::PostOperation ? "POST" : "GET";
    return QStringLiteral("%1 %2: status %3, %4")
        .arg(method, request.url().path(),
             status.isValid() ? QString::number(status.toInt()) : QStringLiteral("none"),
             reply->errorString());
}

} // namespace

QuillfernViewModel::QuillfernViewModel(QuillfernProtocol *quillfernResponseProtocol,
                                       FFmpegWorkerProtocol *ffmpegWorkerProtocol,
                                       std::unique_ptr<PropertyManagerProtocol> propertyManager,
                                       std::optional<QString> userToken, QObject *parent)
    : QObject(parent), m_quillfernPropertyManager(std::move(propertyManager)),
      m_quillfernResponseProtocol(quillfernResponseProtocol),
      m_ffmpegWorkerProtocol(ffmpegWorkerProtocol), m_userToken(std::move(userToken)),
      m_transferTimeoutMs(ServerSettings::transferTimeoutMs())
{
    m_timerObserver.setInterval(200);
    m_statusTimer.setSingleShot(true);
    connect(&m_statusTimer, &QTimer::timeout, this, [this] { checkSeparationStatus(m_pollState); });
}

QuillfernViewModel::~QuillfernViewModel() = default;

// ---- Shared machinery ------------------------------------------------------

std::function<bool()> QuillfernViewModel::stillCurrent() const
{
    QPointer<const QuillfernViewModel> self(this);
    const quint64 generation = m_generation;
    return [self, generation] { return self && self->m_generation == generation; };
}

void QuillfernViewModel::post(std::function<void()> function)
{
    const auto current = stillCurrent();
    QMetaObject::invokeMethod(
        this,
        [current, function] {
            if (current()) {
                function();
            }
        },
        Qt::QueuedConnection);
}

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
    post([this, state] {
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
    post([this, percentage] {
        if (isCancelled() || !m_quillfernResponseProtocol) {
            return;
        }
        m_quillfernResponseProtocol->onProgress(
            m_processState.alreadyDone() + m_processState.progressRatio() * percentage / 100.0);
    });
}

void QuillfernViewModel::startProgressTimer(bool weighted)
{
    m_timerObserver.disconnect(this);
    connect(&m_timerObserver, &QTimer::timeout, this, [this, weighted] {
        const double percentage =
            m_ffmpegWorkerProtocol ? m_ffmpegWorkerProtocol->getProgress() : 0.0;
        if (weighted) {
            updateProgress(percentage);
        } else if (!isCancelled() && m_quillfernResponseProtocol) {
            m_quillfernResponseProtocol->onProgress(percentage);
        }
    });
    m_timerObserver.start();
}

void QuillfernViewModel::stopProgressTimer()
{
    m_timerObserver.stop();
    m_timerObserver.disconnect(this);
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
    if (!contains(output, "No space left on device")) {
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
    cancelRequests();
    publishCanceled();
}

void QuillfernViewModel::cancelRequests()
{
    m_statusTimer.stop();
    if (QNetworkReply *reply = m_dataRequest) {
        m_dataRequest = nullptr;
        // Qt reports an aborted reply's end inside abort(): nobody listens by then.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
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
    ++m_generation;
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
    const State state = *m_lastFailedState;
    m_lastFailedState.reset();
    m_isRetry = true;
    m_canceled = false;
    ++m_generation;
    setProcessState(state);
    switch (state.kind()) {
    case Case::INITIALIZING:
        startSeparating(state.fileURL(), state.processMode());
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
    if (m_quillfernResponseProtocol) {
        m_quillfernResponseProtocol->logAnalytics(QStringLiteral("V3_INPUT_FILE_TYPE"),
                                                  QStringLiteral("Values"),
                                                  FileInfoVerifier::pathExtension(path));
    }
    failUnsupportedFile();
}

void QuillfernViewModel::startSeparating(const QString &fileURL, ProcessMode processMode)
{
    const QString path = QFileInfo(fileURL).absoluteFilePath();
    m_lastFailedState.reset();
    m_isRetry = false;
    m_canceled = false;
    ++m_generation;
    updateProcessState(State::INITIALIZING(path, processMode));
    m_filePathManager.clearTemporaryDirectory();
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

void QuillfernViewModel::fetchFileInfo(const QString &fileURL)
{
    const State state = State::FETCHING_INFO(fileURL);
    updateProcessState(state);
    if (!m_quillfernPropertyManager) {
        handleFailure(state, ErrorType::objectNotFound(QStringLiteral("infoRetrieveCommand")));
        return;
    }
    const ArgumentList probe = m_quillfernPropertyManager->getFileInfoCommand(plainPath(fileURL));
    const ArgumentList nilRead =
        m_quillfernPropertyManager->getNilInfoRetrieveCommand(plainPath(fileURL));
    startProgressTimer(true);
    const auto current = stillCurrent();
    m_ffmpegWorkerProtocol->executeFFprobe(
        probe, [=, this](bool probeOk, const std::string &probeOutput) {
            if (!current() || isCancelled()) {
                return;
            }
            m_ffmpegWorkerProtocol->executeFFmpeg(nilRead, [=, this](bool nilOk,
                                                                     const std::string &nilOutput) {
                if (current() && !isCancelled()) {
                    handleFileInfo(fileURL, probe, probeOk, probeOutput, nilRead, nilOk, nilOutput);
                }
            });
        });
}

void QuillfernViewModel::handleFileInfo(const QString &fileURL, const ArgumentList &probe,
                                        bool probeOk, const std::string &probeOutput,
                                        const ArgumentList &nilRead, bool nilOk,
                                        const std::string &nilOutput)
{
    const State state = State::FETCHING_INFO(fileURL);
    if (!probeOk || !nilOk) {
        handleFailure(state,
                      ErrorType::ffmepgError(
                          QStringLiteral("Processing Failed!"), toTexts(probeOk ? nilRead : probe),
                          QString::fromStdString(probeOk ? nilOutput : probeOutput)));
        return;
    }
    const bool video = m_processMode == ProcessMode::VIDEO;
    const QString vocal = m_filePathManager.getFileURL(video ? m_filePathManager.vocal_video
                                                             : m_filePathManager.vocal_audio);
    const QString music = m_filePathManager.getFileURL(video ? m_filePathManager.music_video
                                                             : m_filePathManager.music_audio);
    if (video) {
        m_quillfernPropertyManager->addVideoFileInfo(probeOutput, nilOutput, plainPath(vocal),
                                                     plainPath(music));
        splitAudio(fileURL, vocal, music);
    } else {
        m_quillfernPropertyManager->addAudioFileInfo(probeOutput, nilOutput, plainPath(vocal),
                                                     plainPath(music));
        convertAudio(fileURL, vocal, music);
    }
}

void QuillfernViewModel::convertAudio(const QString &fileURL, const QString &vocalOutputPath,
                                      const QString &musicOutputPath)
{
    prepareAudio(PrepareStep::Convert, fileURL, vocalOutputPath, musicOutputPath);
}

void QuillfernViewModel::splitAudio(const QString &fileURL, const QString &vocalOutputPath,
                                    const QString &musicOutputPath)
{
    prepareAudio(PrepareStep::Split, fileURL, vocalOutputPath, musicOutputPath);
}

void QuillfernViewModel::prepareAudio(PrepareStep step, const QString &fileURL,
                                      const QString &vocalOutputPath,
                                      const QString &musicOutputPath)
{
    if (isCancelled()) {
        return;
    }
    const bool convert = step == PrepareStep::Convert;
    const State state = convert ? State::CONVERTING(fileURL, vocalOutputPath, musicOutputPath)
                                : State::SPLITTING(fileURL, vocalOutputPath, musicOutputPath);
    updateProcessState(state);
    if (!m_quillfernPropertyManager) {
        handleFailure(state, ErrorType::objectNotFound(convert ? QStringLiteral("convertCommand")
                                                               : QStringLiteral("splitCommand")));
        return;
    }
    m_quillfernPropertyManager->useMp3Output();
    const QString output = m_filePathManager.getFileURL(convert ? m_filePathManager.converted_audio
                                                                : m_filePathManager.splitted_audio);
    m_quillfernPropertyManager->updateAudioOutputFilePath(plainPath(output));
    const ArgumentList arguments = convert
                                       ? m_quillfernPropertyManager->getAudioConvertCommand()
                                       : m_quillfernPropertyManager->getAudioExtractionCommand();
    startProgressTimer(true);
    const auto current = stillCurrent();
    m_ffmpegWorkerProtocol->executeFFmpeg(
        arguments, [=, this](bool success, const std::string &log) {
            if (current() && !isCancelled()) {
                handlePreparedAudio(step, state, arguments, output, success, log);
            }
        });
}

void QuillfernViewModel::handlePreparedAudio(PrepareStep step, const State &state,
                                             const ArgumentList &arguments, const QString &output,
                                             bool success, const std::string &log)
{
    if (success) {
        uploadAudio(output, state.vocalOutputPath(), state.musicOutputPath());
        return;
    }
    if (isNoSpaceLeftError(log)) {
        return;
    }
    if (step == PrepareStep::Split && contains(log, "does not contain any stream")) {
        handleFailure(state, ErrorType(ErrorType::Case::noAudioTrackFound));
        return;
    }
    const QString title = step == PrepareStep::Convert
                              ? QStringLiteral("Unable to convert the file")
                              : QStringLiteral("Failed to split audio");
    handleFailure(state,
                  ErrorType::ffmepgError(title, toTexts(arguments), QString::fromStdString(log)));
}

void QuillfernViewModel::mergeAudioAndVideo(const QString &inputVideoURL, const QString &audioPath,
                                            MergeCompletion completion)
{
    Q_UNUSED(inputVideoURL);
    m_canceled = false;
    setProcessState(State(Case::NONE));
    const QString output = m_filePathManager.getFileURL(m_filePathManager.temp_video);
    if (!m_quillfernPropertyManager || !m_quillfernPropertyManager->hasVideo()) {
        const ErrorType error = ErrorType::notFound(QStringLiteral("mergeCommand"));
        handleFailure(m_processState, error);
        completion(std::nullopt, error);
        return;
    }
    m_quillfernPropertyManager->updateAudioInputFilePath(plainPath(audioPath));
    m_quillfernPropertyManager->updateVideoOutputFilePath(plainPath(output));
    m_quillfernPropertyManager->useMovOutput();
    const ArgumentList arguments = m_quillfernPropertyManager->getAudioVideoMergeCommand();
    startProgressTimer(false);
    QPointer<QuillfernViewModel> self(this);
    m_ffmpegWorkerProtocol->executeFFmpeg(arguments, [=](bool success, const std::string &log) {
        if (!self) {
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

QNetworkReply *QuillfernViewModel::sendWithToken(
    const QUrl &url, const State &state,
    const std::function<QNetworkReply *(const QNetworkRequest &)> &send)
{
    if (!URLConfig::allowsCredentials(url)) {
        handleFailure(state,
                      ErrorType::anyError(NetworkError::refusedAddress().localizedDescription));
        return nullptr;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(m_transferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    for (const auto &[name, value] : NetworkClient::tokenHeaders(*m_userToken)) {
        request.setRawHeader(name, value.isNull() ? QByteArray("") : value);
    }
    QNetworkReply *reply = send(request);
    m_dataRequest = reply;
    return reply;
}

void QuillfernViewModel::uploadAudio(const QString &audioURL, const QString &vocalOutputPath,
                                     const QString &musicOutputPath)
{
    if (isCancelled()) {
        return;
    }
    const State state = State::UPLOADING(audioURL, vocalOutputPath, musicOutputPath);
    updateProcessState(state);
    m_preparedAudio = audioURL;
    if (!m_userToken) {
        handleFailure(state, ErrorType(ErrorType::Case::authTokenNotFound));
        return;
    }
    const URLConfig config;
    const auto url = config.address(config.quillfernUploadURL);
    if (!url) {
        handleFailure(state, ErrorType(ErrorType::Case::URLNotInitialized));
        return;
    }
    const QFileInfo file(audioURL);
    const AudioUploadModel model(QUrl::fromLocalFile(file.absoluteFilePath()), 2, false,
                                 file.suffix(), 0, file.fileName(),
                                 ServerSettings::bundleIdentifier());
    QString formError;
    QHttpMultiPart *form =
        AudioUploadForm::build(model, AudioUploadForm::BundleField::Include, &formError);
    if (!form) {
        handleFailure(state, ErrorType::anyError(formError));
        return;
    }
    QNetworkReply *reply = sendWithToken(*url, state, [form](const QNetworkRequest &request) {
        return NetworkClient::sharedAccessManager().post(request, form);
    });
    if (!reply) {
        delete form;
        return;
    }
    form->setParent(reply);
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        if (total > 0) {
            updateProgress(100.0 * static_cast<double>(sent) / static_cast<double>(total));
        }
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, state] { handleUploadResponse(reply, state); });
}

void QuillfernViewModel::handleUploadResponse(QNetworkReply *reply, const State &state)
{
    reply->deleteLater();
    if (m_dataRequest == reply) {
        m_dataRequest = nullptr;
    }
    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusValue.isValid()) {
        handleFailure(state, ErrorType::noResponseFromServer(replyDescription(reply)));
        return;
    }
    const int status = statusValue.toInt();
    const QByteArray body = reply->readAll();
    const bool transferFailed = reply->error() != QNetworkReply::NoError &&
                                reply->error() < QNetworkReply::ContentAccessDenied;
    if (transferFailed ||
        (status != 201 && !(body.isEmpty() && (status == 204 || status == 205)))) {
        handleFailure(state, UploadErrorDecoder::decodeUploadError(
                                 body, status, transferFailed ? reply->errorString() : QString()));
        return;
    }
    if (status != 201) {
        handleFailure(state, ErrorType::anyError(HttpReasonPhrase::of(status)));
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    QString reason = parseError.errorString();
    std::optional<QuillfernResponseModel> model;
    if (parseError.error == QJsonParseError::NoError) {
        model = QuillfernResponseModel::fromJson(document.isObject() ? QJsonValue(document.object())
                                                                     : QJsonValue(document.array()),
                                                 &reason);
    }
    if (!model) {
        handleFailure(
            state,
            ErrorType::anyError(QStringLiteral("The server's reply could not be read: ") + reason));
        return;
    }
    if (model->tarnwick_infos.isEmpty()) {
        handleFailure(state, ErrorType(ErrorType::Case::dataNotFound));
        return;
    }
    m_processID = model->tarnwick_infos.first().id;
    startProcessing(*m_processID, state.vocalOutputPath(), state.musicOutputPath());
}

void QuillfernViewModel::startProcessing(qint64 processID, const QString &vocalOutputPath,
                                         const QString &musicOutputPath)
{
    if (isCancelled()) {
        return;
    }
    const State state = State::PROCESSING(processID, vocalOutputPath, musicOutputPath);
    updateProcessState(state);
    scheduleStatusCheck(state);
}

void QuillfernViewModel::scheduleStatusCheck(const State &state)
{
    m_pollState = state;
    m_statusTimer.start(m_statusCheckDelayMs);
}

void QuillfernViewModel::checkSeparationStatus(const State &state)
{
    if (!m_userToken) {
        handleFailure(state, ErrorType(ErrorType::Case::authTokenNotFound));
        return;
    }
    const auto url = URLConfig().getSeparationStatusURL(state.processID());
    if (!url) {
        handleFailure(state, ErrorType(ErrorType::Case::URLNotInitialized));
        return;
    }
    QNetworkReply *reply = sendWithToken(*url, state, [](const QNetworkRequest &request) {
        return NetworkClient::sharedAccessManager().get(request);
    });
    if (reply) {
        connect(reply, &QNetworkReply::finished, this,
                [this, reply, state] { handleSeparationStatusResponse(reply, state); });
    }
}

void QuillfernViewModel::handleSeparationStatusResponse(QNetworkReply *reply, const State &state)
{
    reply->deleteLater();
    if (m_dataRequest == reply) {
        m_dataRequest = nullptr;
    }
    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusValue.toInt();
    if (statusValue.isValid() && (status < 200 || status > 299)) {
        handleFailure(state,
                      ErrorType::anyError(NetworkError::status(status).localizedDescription));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        handleFailure(state, ErrorType::anyError(reply->errorString()));
        return;
    }
    if (!statusValue.isValid()) {
        handleFailure(state, ErrorType::noResponseFromServer(replyDescription(reply)));
        return;
    }
    if (status != 200) {
        handleFailure(state, ErrorType::anyError(HttpReasonPhrase::of(status)));
        return;
    }
    const QByteArray body = reply->readAll();
    if (body.isEmpty()) {
        handleFailure(state, ErrorType::notFound(QStringLiteral("data")));
        return;
    }
    handleStatusRecord(body, state);
}

void QuillfernViewModel::handleStatusRecord(const QByteArray &body, const State &state)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    QString reason = parseError.errorString();
    std::optional<TarnwickInfoModel> info;
    if (parseError.error == QJsonParseError::NoError) {
        info = TarnwickInfoModel::fromJson(document.isObject() ? QJsonValue(document.object())
                                                               : QJsonValue(document.array()),
                                           &reason);
    }
    if (!info) {
        handleFailure(
            state,
            ErrorType::anyError(QStringLiteral("The server's reply could not be read: ") + reason));
        return;
    }
    if (info->conversion_status == 5) {
        // The server's job is lost: a retry uploads the prepared file again.
        std::optional<State> resumeAt;
        if (m_preparedAudio) {
            resumeAt = State::UPLOADING(*m_preparedAudio, state.vocalOutputPath(),
                                        state.musicOutputPath());
        }
        handleFailure(state, ErrorType(ErrorType::Case::processFailedTryAgain), resumeAt);
        return;
    }
    if (info->conversion_status != 3) {
        updateProgress(static_cast<double>(info->progress_percentage));
        if (!isCancelled()) {
            scheduleStatusCheck(state);
        }
        return;
    }
    const QUrl vocal(info->output_vocal_audio.value_or(QString()), QUrl::StrictMode);
    const QUrl music(info->output_instrument_audio.value_or(QString()), QUrl::StrictMode);
    if (!StemDownload::isUsableAddress(vocal)) {
        handleFailure(state, ErrorType::notFound(QStringLiteral("outputVocalAudio")));
    } else if (!StemDownload::isUsableAddress(music)) {
        handleFailure(state, ErrorType::notFound(QStringLiteral("outputInstrumentAudio")));
    } else {
        downloadVocal(vocal, music, state.vocalOutputPath(), state.musicOutputPath());
    }
}

void QuillfernViewModel::startDownload(const State &state, const QUrl &address,
                                       const QString &destination, std::function<void()> onSuccess)
{
    auto *download = new StemDownload(address, destination, m_transferTimeoutMs, this);
    m_downloadRequest = download;
    download->start([this](double fraction) { updateProgress(fraction * 100.0); },
                    [this, state, download, onSuccess](const QString &error) {
                        if (m_downloadRequest == download) {
                            m_downloadRequest = nullptr;
                        }
                        download->deleteLater();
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
