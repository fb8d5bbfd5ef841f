#pragma once

#include "FFmpegWorkerProtocol.h"
#include "FileInfoVerifier.h"
#include "FilePathManager_QF.h"
#include "PropertyManagerProtocol.h"
#include "QuillfernProcessState.h"
#include "QuillfernProtocol.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;
class QNetworkRequest;

namespace QuillfernKit {

class StemDownload;

// One vocal/music separation of one picked file: classify and probe the
// input, convert it or extract its audio track, upload it, follow the server
// job and download the two stems, with weighted progress, step analytics,
// cancel and resume from the failed step. Lives on the main thread; state
// changes are published after the code that made them has returned.
//
// The listener and the runner are not owned and must outlive the job.
class QuillfernViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A separation job is made by its result screen's manager.")
    Q_PROPERTY(bool isVideo READ isVideo NOTIFY processModeChanged)
    Q_PROPERTY(
        QString processStateIdentifier READ processStateIdentifier NOTIFY processStateChanged)

public:
    using State = QuillfernProcessState;
    using MergeCompletion = std::function<void(const std::optional<QString> &file,
                                               const std::optional<ErrorType> &error)>;

    QuillfernViewModel(QuillfernProtocol *quillfernResponseProtocol,
                       FFmpegWorkerProtocol *ffmpegWorkerProtocol,
                       std::unique_ptr<PropertyManagerProtocol> quillfernPropertyManager,
                       std::optional<QString> userToken, QObject *parent = nullptr);
    ~QuillfernViewModel() override;

    ProcessMode processMode() const { return m_processMode; }
    const State &processState() const { return m_processState; }
    bool isVideo() const { return m_processMode == ProcessMode::VIDEO; }
    QString processStateIdentifier() const { return m_processState.caseIdentifier(); }
    std::optional<qint64> getProcessID() const { return m_processID; }
    const std::optional<State> &lastFailedState() const { return m_lastFailedState; }

    // Waits of the exchange; tests shorten them.
    void setStatusCheckDelayMs(int milliseconds) { m_statusCheckDelayMs = milliseconds; }
    void setTransferTimeoutMs(int milliseconds) { m_transferTimeoutMs = milliseconds; }

    // Input preparation.
    void startSeparating(const QString &fileURL);
    void startSeparating(const QString &fileURL, ProcessMode processMode);
    void fetchFileInfo(const QString &fileURL);
    void convertAudio(const QString &fileURL, const QString &vocalOutputPath,
                      const QString &musicOutputPath);
    void splitAudio(const QString &fileURL, const QString &vocalOutputPath,
                    const QString &musicOutputPath);
    // A stem under the input video's picture, as "temp_video.mov". The
    // completion runs exactly once, with the file or with an error.
    void mergeAudioAndVideo(const QString &inputVideoURL, const QString &audioPath,
                            MergeCompletion completion);

    // Server exchange.
    void uploadAudio(const QString &audioURL, const QString &vocalOutputPath,
                     const QString &musicOutputPath);
    void startProcessing(qint64 processID, const QString &vocalOutputPath,
                         const QString &musicOutputPath);
    void downloadVocal(const QUrl &separatedVocalFileURL, const QUrl &separatedMusicFileURL,
                       const QString &vocalOutputPath, const QString &musicOutputPath);
    void downloadMusic(const QUrl &separatedMusicFileURL, const QString &vocalAudioFilePath,
                       const QString &vocalOutputPath, const QString &musicOutputPath);
    void finishSeparation(const QString &vocalFile, const QString &musicFile);

    // Cancel and resume.
    void cancelSeparating();
    void cancelRequests();
    void publishCanceled();
    bool canRetryLastFailedState() const { return m_lastFailedState.has_value(); }
    void retryLastFailedState();

Q_SIGNALS:
    void processModeChanged();
    void processStateChanged();

private:
    enum class PrepareStep { Convert, Split };

    void prepareAudio(PrepareStep step, const QString &fileURL, const QString &vocalOutputPath,
                      const QString &musicOutputPath);
    void handlePreparedAudio(PrepareStep step, const State &state,
                             const FFmpegWorkerProtocol::ArgumentList &arguments,
                             const QString &output, bool success, const std::string &log);
    void handleFileInfo(const QString &fileURL, const FFmpegWorkerProtocol::ArgumentList &probe,
                        bool probeOk, const std::string &probeOutput,
                        const FFmpegWorkerProtocol::ArgumentList &nilRead, bool nilOk,
                        const std::string &nilOutput);
    void handleMergeResult(const FFmpegWorkerProtocol::ArgumentList &arguments,
                           const QString &output, const MergeCompletion &completion, bool success,
                           const std::string &log);

    void checkSeparationStatus(const State &state);
    void scheduleStatusCheck(const State &state);
    void handleUploadResponse(QNetworkReply *reply, const State &state);
    void handleSeparationStatusResponse(QNetworkReply *reply, const State &state);
    void handleStatusRecord(const QByteArray &body, const State &state);
    void startDownload(const State &state, const QUrl &address, const QString &destination,
                       std::function<void()> onSuccess);
    QNetworkReply *
    sendWithToken(const QUrl &url, const State &state,
                  const std::function<QNetworkReply *(const QNetworkRequest &)> &send);

    void updateProcessState(const State &state);
    void setProcessState(const State &state);
    void setProcessMode(ProcessMode mode);
    void logStepAnalytics(const State &state);
    void updateProgress(double percentage);
    void handleFailure(const State &state, const ErrorType &error,
                       const std::optional<State> &resumeAt = std::nullopt);
    void failUnsupportedFile();
    bool isNoSpaceLeftError(const std::string &output);
    void saveLastFailedState(const std::optional<State> &state);
    bool isCancelled() const;
    void startProgressTimer(bool weighted);
    void stopProgressTimer();
    // Runs the function after the current call, unless the job has since
    // been cancelled or restarted.
    void post(std::function<void()> function);
    // Wraps a completion so that it is dropped once the job has been
    // cancelled or restarted.
    std::function<bool()> stillCurrent() const;

    std::unique_ptr<PropertyManagerProtocol> m_quillfernPropertyManager;
    QuillfernProtocol *m_quillfernResponseProtocol;
    FFmpegWorkerProtocol *m_ffmpegWorkerProtocol;
    ProcessMode m_processMode = ProcessMode::VIDEO;
    State m_processState;
    const FilePathManager_QF m_filePathManager;
    const FileInfoVerifier m_verifier;
    QTimer m_timerObserver;
    std::optional<QString> m_userToken;
    QPointer<QNetworkReply> m_dataRequest;
    QPointer<StemDownload> m_downloadRequest;
    std::optional<qint64> m_processID;
    std::optional<QString> m_inputURL;
    std::optional<std::chrono::steady_clock::time_point> m_startTime;
    State m_activeStep;
    std::optional<State> m_lastFailedState;
    bool m_isRetry = false;

    // The prepared file of the running job: a server-side failure resumes
    // with a fresh upload of it.
    std::optional<QString> m_preparedAudio;
    // The one scheduled status check of the job; stopped on cancel.
    QTimer m_statusTimer;
    State m_pollState;
    int m_statusCheckDelayMs = 3000;
    int m_transferTimeoutMs;
    // Bumped by every cancel, start and retry: work begun before is dropped.
    quint64 m_generation = 0;
    bool m_canceled = false;
};

} // namespace QuillfernKit
