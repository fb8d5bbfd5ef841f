#pragma once

#include "DenoiseReplyReader.h"
#include "DenoiseResponseProtocol.h"
#include "FFmpegWorkerProtocol.h"
#include "FileInfoVerifier.h"
#include "FilePathManager.h"
#include "JobGeneration.h"
#include "ProcessState.h"
#include "ProgressTimer.h"
#include "PropertyManagerProtocol.h"
#include "RetryTimer.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace QuillfernKit {

class DenoiseExchange;
class DenoisePreparation;
class StemDownload;

// One noise reduction of one picked file: classify and probe the input,
// convert it or extract a video's sound into an MP3, upload it, follow the
// server's job and download the denoised audio, with weighted progress,
// step records, automatic retries (1, 2, 3 s apart), cancel and resume from
// the failed step; afterwards it can put the denoised sound back under the
// input video's picture. Lives on the main thread; a state change is
// published after the code that made it has returned.
//
// A cancel, a new start, a retry or the job's destruction stop the work in
// flight: no reply, waiting status question or retry of before reaches the
// listener or the server afterwards. Destruction reports nothing.
//
// Each started job has its own working folder in "V3_TEMP_FILES" (see
// WorkingFiles), kept by a retry and after the end, removed when the job is
// dropped. The listener and the runner are not owned and must outlive the job.
class NoiseReducerViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A noise-reduction job is made by its manager.")
    Q_PROPERTY(bool isVideo READ isVideo NOTIFY processModeChanged)

public:
    using State = ProcessState;
    using MergeCompletion = std::function<void(const std::optional<QString> &file,
                                               const std::optional<ErrorType> &error)>;

    NoiseReducerViewModel(DenoiseResponseProtocol *denoiseResponseProtocol,
                          FFmpegWorkerProtocol *ffmpegWorkerProtocol,
                          std::unique_ptr<PropertyManagerProtocol> noiseReducerPropertyManager,
                          std::optional<QString> userToken, QObject *parent = nullptr);
    ~NoiseReducerViewModel() override;

    ProcessMode processMode() const { return m_processMode; }
    const State &processState() const { return m_processState; }
    bool isVideo() const { return m_processMode == ProcessMode::VIDEO; }
    std::optional<qint64> getProcessID() const { return m_processID; }
    const std::optional<State> &lastFailedState() const { return m_lastFailedState; }
    const FilePathManager &filePathManager() const { return m_filePathManager; }
    // The job folders stay on disk once dropped, for a caller whose results
    // outlive the job.
    void keepWorkingFiles() { m_filePathManager.keepJobFolders(); }

    // The wait before each status question (3 s), the transfer time-out,
    // and the clock of the automatic retries; tests change them.
    void setStatusCheckDelayMs(int milliseconds) { m_statusCheckDelayMs = milliseconds; }
    void setTransferTimeoutMs(int milliseconds);
    void setRetryTimer(std::shared_ptr<RetryTimer> retryTimer);

    void startDenoising(const QString &fileURL);
    void startDenoising(const QString &fileURL, ProcessMode processMode);
    void fetchFileInfo(const QString &fileURL);
    void convertAudio(const QString &fileURL);
    void splitAudio(const QString &fileURL);
    void uploadAudio(const QString &audioURL, int maxRetryCount);
    void checkDenoiseStatus(qint64 processID, int maxRetryCount);
    void downloadDenoisedAudio(const QUrl &url, int maxRetryCount);
    void finishDenoising(const QString &outputURL);
    // The denoised sound under the probed input video's picture, as
    // "denoised_video.mov". The completion runs exactly once (unless the
    // job is destroyed first), with the file or with the error; a failed
    // merge leaves the job as it was.
    void mergeAudioAndVideo(const QString &inputVideoURL, const QString &audioPath,
                            MergeCompletion completion);

    // Stops all work without a report and forgets the listener: for an owner
    // that drops the job from inside one of its reports.
    void detach();
    void cancelDenoising();
    void cancelRequests();
    void publishCanceled();
    bool canRetryLastFailedState() const { return m_lastFailedState.has_value(); }
    void retryLastFailedState();

Q_SIGNALS:
    void processModeChanged();
    void processStateChanged();

private:
    using Outcome = DenoiseReplyReader::Outcome;

    void beginDenoising(const QString &path, ProcessMode processMode);
    bool beginJobFolder(const State &state);
    void stopWork();
    void prepareAudio(const State &state);
    void handleUploadReply(const State &state, const DenoiseReply &reply);
    void askStatus(qint64 processID, int maxRetryCount);
    // The function, run only while the job's work of this moment is current.
    std::function<void()> guarded(std::function<void()> function) const;
    void handleStatusReply(qint64 processID, int maxRetryCount, const DenoiseReply &reply);
    void handleDownloaded(const State &state, StemDownload *download, const QString &error);
    void finishMerge(const MergeCompletion &completion, const std::optional<QString> &file,
                     const std::optional<ErrorType> &error);
    void scheduleRetry(int maxRetryCount, std::function<void()> action);
    void failWithEvent(const State &state, const ErrorType &error, std::optional<int> status,
                       const std::optional<State> &resumeAt = std::nullopt);

    void updateProcessState(const State &state);
    void setProcessState(const State &state);
    void setProcessMode(ProcessMode mode);
    void logStepAnalytics(const State &state);
    void updateProgress(double percentage);
    void handleFailure(const State &state, const ErrorType &error,
                       const std::optional<State> &resumeAt = std::nullopt);
    void failUnsupportedFile();
    void saveLastFailedState(const std::optional<State> &state);
    bool isCancelled() const;
    void startProgressTimer(bool weighted);
    void stopProgressTimer();

    std::unique_ptr<PropertyManagerProtocol> m_noiseReducerPropertyManager;
    DenoiseResponseProtocol *m_denoiseResponseProtocol;
    FFmpegWorkerProtocol *m_ffmpegWorkerProtocol;
    ProcessMode m_processMode = ProcessMode::VIDEO;
    State m_processState;
    FilePathManager m_filePathManager;
    const FileInfoVerifier m_verifier;
    ProgressTimer m_timerObserver;
    std::optional<QString> m_userToken;
    std::optional<qint64> m_processID;
    std::optional<QString> m_inputURL;
    std::optional<State> m_lastFailedState;
    bool m_isRetry = false;
    std::optional<std::chrono::steady_clock::time_point> m_startTime;
    State m_activeStep;
    // The prepared file: a job the server lost resumes with its upload.
    std::optional<QString> m_preparedAudio;
    std::shared_ptr<RetryTimer> m_retryTimer;
    int m_statusCheckDelayMs = 3000;
    bool m_canceled = false;
    bool m_merging = false;
    // Moved on by every cancel, start and retry: work begun before is
    // dropped, and state changes are published through it.
    JobGeneration m_generation{this};
    // The steps' work in flight; declared after the files they write so
    // that they stop first.
    std::unique_ptr<DenoisePreparation> m_preparation;
    std::unique_ptr<DenoiseExchange> m_dataRequest;
    QPointer<StemDownload> m_downloadRequest;
};

} // namespace QuillfernKit
