#pragma once

#include "AudioMixControlsViewModel.h"
#include "ComparisonScreenDelegate.h"
#include "FFmpegWorkerService.h"
#include "FileInfoVerifier.h"
#include "ProgressScreenViewModel.h"
#include "QuillfernFileInfo.h"
#include "QuillfernProcessState.h"
#include "QuillfernProtocol.h"
#include "QuillfernViewModel.h"
#include "ResultEnumerations.h"
#include "UserInterfaceUpdateProtocol.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <memory>
#include <optional>

namespace QuillfernKit {

// The model behind the separation result screen: starts the separation of
// the picked file, restarts it after a failure, follows it as its listener
// and shows every step, progress value and failure on its progress sheet.
// Holds the input record (with the stems once the job has finished), the
// two stems' mix controls and the loading overlay's state. Runs its jobs on
// an FFmpeg runner of its own. Keeps the display awake while a job runs.
// Main thread only.
class QuillfernManager : public QObject,
                         public QuillfernProtocol,
                         public UserInterfaceUpdateProtocol
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the separation result screen's factory.")
    Q_PROPERTY(bool showLoading READ showLoading WRITE setShowLoading NOTIFY showLoadingChanged)
    Q_PROPERTY(
        QString loadingTitle READ loadingTitle WRITE setLoadingTitle NOTIFY loadingTitleChanged)
    Q_PROPERTY(bool isVideo READ isVideo NOTIFY mediaTypeChanged)
    Q_PROPERTY(QString processState READ processStateIdentifier NOTIFY processStateChanged)
    Q_PROPERTY(bool isProcessOngoing READ isProcessOngoing NOTIFY isProcessOngoingChanged)
    Q_PROPERTY(bool isProcessed READ isProcessed NOTIFY isProcessedChanged)
    Q_PROPERTY(ProgressScreenViewModel *progressViewModel READ progressViewModel CONSTANT)
    Q_PROPERTY(QuillfernViewModel *quillfernViewModel READ quillfernViewModel NOTIFY
                   quillfernViewModelChanged)
    // The input record; an absent stem reads as an empty text.
    Q_PROPERTY(QString filePath READ filePath NOTIFY fileInfoModelChanged)
    Q_PROPERTY(QString vocalOutputPath READ vocalOutputPath NOTIFY fileInfoModelChanged)
    Q_PROPERTY(QString musicOutputPath READ musicOutputPath NOTIFY fileInfoModelChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage CONSTANT)
    Q_PROPERTY(bool navigateToExportScreen READ navigateToExportScreen WRITE
                   setNavigateToExportScreen NOTIFY navigateToExportScreenChanged)
    Q_PROPERTY(QList<QUrl> exportedFileURL READ exportedFileURL NOTIFY exportedFileURLChanged)
    Q_PROPERTY(AudioMixControlsViewModel *vocalAudioControlsViewModel READ
                   vocalAudioControlsViewModel CONSTANT)
    Q_PROPERTY(AudioMixControlsViewModel *instrumentsAudioControlsViewModel READ
                   instrumentsAudioControlsViewModel CONSTANT)

public:
    // The count of finished separations, read by the rating prompt.
    static constexpr const char *sessionCountKey = "QuillfernSessionCountKey";
    // How many times a missing account's guest login is retried.
    static constexpr int guestLoginRetries = 3;

    QuillfernManager(QuillfernFileInfo fileInfoModel, QString exportDirectory,
                     QObject *parent = nullptr);
    ~QuillfernManager() override;

    // The delegate is held weakly: D is a QObject implementing ComparisonScreenDelegate.
    template <class D> void setDelegate(D *delegate)
    {
        m_delegateObject = delegate;
        m_delegate = delegate;
    }
    ComparisonScreenDelegate *delegate() const { return m_delegateObject ? m_delegate : nullptr; }

    bool showLoading() const { return m_showLoading; }
    void setShowLoading(bool show);
    const QString &loadingTitle() const { return m_loadingTitle; }
    void setLoadingTitle(const QString &title);
    MediaType mediaType() const { return m_mediaType; }
    bool isVideo() const { return m_mediaType == MediaType::video; }
    const QuillfernProcessState &processState() const { return m_processState; }
    QString processStateIdentifier() const { return m_processState.caseIdentifier(); }
    // The screen sets the state back to NONE; nothing else changes it.
    Q_INVOKABLE void resetProcessState();
    bool isProcessOngoing() const { return m_isProcessOngoing; }
    void setIsProcessOngoing(bool ongoing);
    bool isProcessed() const { return m_isProcessed; }
    ProgressScreenViewModel *progressViewModel() const { return m_progressViewModel; }
    QuillfernViewModel *quillfernViewModel() const { return m_quillfernViewModel.get(); }
    Tarnwick::FFmpegWorkerService &ffmpegWorkerProtocol() { return m_ffmpegWorkerProtocol; }
    const QuillfernFileInfo &fileInfoModel() const { return m_fileInfoModel; }
    QString filePath() const { return m_fileInfoModel.filePath; }
    QString vocalOutputPath() const { return m_fileInfoModel.vocalOutputPath.value_or(QString()); }
    QString musicOutputPath() const { return m_fileInfoModel.musicOutputPath.value_or(QString()); }
    const std::optional<QUrl> &inputFileURL() const { return m_inputFileURL; }
    const QString &alertMessage() const { return m_alertMessage; }
    bool navigateToExportScreen() const { return m_navigateToExportScreen; }
    void setNavigateToExportScreen(bool navigate);
    const QList<QUrl> &exportedFileURL() const { return m_exportedFileURL; }
    const QString &exportDirectory() const { return m_exportDirectory; }
    AudioMixControlsViewModel *vocalAudioControlsViewModel() const { return m_vocalControls; }
    AudioMixControlsViewModel *instrumentsAudioControlsViewModel() const
    {
        return m_instrumentsControls;
    }

    // A job wired to this manager over its runner, or nothing when no
    // server token is stored (a guest login then starts in the background).
    std::unique_ptr<QuillfernViewModel> createQuillfernViewModel();
    std::optional<qint64> getProcessID() const;
    // Starts a separation of the local file.
    Q_INVOKABLE void initializeProcess(const QString &fileURL);
    // Starts the job again from its first step. A file whose extension the
    // job does not take fails again as unsupported, without being read.
    void retryProcess(const QString &fileURL, MediaType mediaType);
    // The screen's Retry and Cancel: resume the failed step when the job
    // can, else start over; cancel the runner's runs and the job.
    Q_INVOKABLE void retrySeparation();
    Q_INVOKABLE void cancelSeparation();

    void onStateChange(const QuillfernProcessState &state) override;
    void onProgress(double progress) override;
    void onFailed(const QuillfernProcessState &state, const ErrorType &error) override;
    void onComplete(const QString &vocalOutputFilePath,
                    const QString &musicOutputFilePath) override;
    void logAnalytics(const QString &event, const QString &key, const QString &value) override;
    void logTWKProcessAnalytics(const QuillfernProcessState &state, AnalyticsHelper::State status,
                                std::optional<double> duration, bool isRetry) override;
    void showError(const QString &title, const QString &message) override;
    // Progress of a mix export, in percent.
    void progressDidUpdate(double progress);

    // Waits of the job's server exchange; tests shorten them.
    void setJobTimings(int statusCheckDelayMs, int transferTimeoutMs);

Q_SIGNALS:
    void showLoadingChanged();
    void loadingTitleChanged();
    void mediaTypeChanged();
    void processStateChanged();
    void isProcessOngoingChanged();
    void isProcessedChanged();
    void quillfernViewModelChanged();
    void fileInfoModelChanged();
    void navigateToExportScreenChanged();
    void exportedFileURLChanged();
    // The manager's own change notification, after a failure or a completion.
    void changed();

private:
    void keepScreenAwake();
    void allowScreenSleep();
    void setQuillfernViewModel(std::unique_ptr<QuillfernViewModel> viewModel);
    void showFailureLater(const ErrorType &error);
    void incrementSessionCount();
    void setMediaType(MediaType type);
    void setIsProcessed(bool processed);

    bool m_showLoading = false;
    QString m_loadingTitle;
    MediaType m_mediaType = MediaType::video;
    QuillfernProcessState m_processState;
    bool m_isProcessOngoing = false;
    bool m_isProcessed = false;
    ProgressScreenViewModel *m_progressViewModel;
    Tarnwick::FFmpegWorkerService m_ffmpegWorkerProtocol;
    QuillfernFileInfo m_fileInfoModel;
    std::optional<QUrl> m_inputFileURL;
    const QString m_alertMessage;
    bool m_navigateToExportScreen = false;
    QList<QUrl> m_exportedFileURL;
    const QString m_exportDirectory;
    AudioMixControlsViewModel *m_vocalControls;
    AudioMixControlsViewModel *m_instrumentsControls;
    QPointer<QObject> m_delegateObject;
    ComparisonScreenDelegate *m_delegate = nullptr;
    const FileInfoVerifier m_verifier;
    bool m_holdsWake = false;
    struct JobTimings
    {
        int statusCheckDelayMs;
        int transferTimeoutMs;
    };
    std::optional<JobTimings> m_jobTimings;
    // Declared last: the job goes first, while the runner and the listener
    // it uses still exist.
    std::unique_ptr<QuillfernViewModel> m_quillfernViewModel;
};

} // namespace QuillfernKit
