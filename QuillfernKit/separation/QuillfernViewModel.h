#pragma once

#include "FFmpegWorkerProtocol.h"
#include "FileInfoVerifier.h"
#include "FilePathManager_QF.h"
#include "JobGeneration.h"
#include "ProgressTimer.h"
#include "PropertyManagerProtocol.h"
#include "QuillfernProcessState.h"
#include "QuillfernProtocol.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace QuillfernKit {

class InputPreparation;
class ServerExchange;
class StemDownload;

// One vocal/music separation of one picked file: classify and probe the
// input, convert it or extract its audio track, upload it, follow the server
// job and download the two stems, with weighted progress, step analytics,
// cancel and resume from the failed step. Lives on the main thread; state
// changes are published after the code that made them has returned. A start
// or retry first stops the work in flight; nothing of an earlier run reaches
// the listener afterwards.
//
// Each started job has its own working folder (see WorkingFiles), kept by a
// retry and after the job's end, removed when the job is dropped: by a new
// start or with the view model.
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
    void setStatusCheckDelayMs(int milliseconds);
    void setTransferTimeoutMs(int milliseconds);

    // The working files of the current job.
    const FilePathManager_QF &filePathManager() const { return m_filePathManager; }
    // The job folders of this view model stay on disk once dropped, for a
    // caller whose results outlive it.
    void keepWorkingFiles() { m_filePathManager.keepJobFolders(); }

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

    void beginSeparating(const QString &path, ProcessMode processMode);
    bool beginJobFolder(const State &state);
    void stopWork();
    void prepareAudio(PrepareStep step, const State &state);
    void handleMergeResult(const FFmpegWorkerProtocol::ArgumentList &arguments,
                           const QString &output, const MergeCompletion &completion, bool success,
                           const std::string &log);
    void startDownload(const State &state, const QUrl &address, const QString &destination,
                       std::function<void()> onSuccess);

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
    void startProgressTimer();
    void stopProgressTimer();

    std::unique_ptr<PropertyManagerProtocol> m_quillfernPropertyManager;
    QuillfernProtocol *m_quillfernResponseProtocol;
    FFmpegWorkerProtocol *m_ffmpegWorkerProtocol;
    ProcessMode m_processMode = ProcessMode::VIDEO;
    State m_processState;
    FilePathManager_QF m_filePathManager;
    const FileInfoVerifier m_verifier;
    std::optional<qint64> m_processID;
    std::optional<QString> m_inputURL;
    std::optional<std::chrono::steady_clock::time_point> m_startTime;
    State m_activeStep;
    std::optional<State> m_lastFailedState;
    bool m_isRetry = false;
    bool m_merging = false;
    // Moved on by every cancel, start and retry: work begun before is
    // dropped, and state changes are published through it.
    JobGeneration m_generation{this};
    // The merge's progress; the steps have their own.
    ProgressTimer m_timerObserver;
    // The job's steps, each with its work in flight; declared after the
    // files they write so that they stop first.
    std::unique_ptr<InputPreparation> m_preparation;
    std::unique_ptr<ServerExchange> m_exchange;
    QPointer<StemDownload> m_downloadRequest;
    bool m_canceled = false;
};

} // namespace QuillfernKit
