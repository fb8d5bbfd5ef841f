#pragma once

#include "AudioMixControlsViewModel.h"
#include "AudioMixerEngine.h"
#include "ComparisonScreenDelegate.h"
#include "ExportableViewModel.h"
#include "ExportFileType.h"
#include "ExportHelper.h"
#include "FFmpegWorkerService.h"
#include "FileInfoVerifier.h"
#include "ProgressProtocol.h"
#include "ProgressScreenViewModel.h"
#include "QuillfernAudioMixer.h"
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
#include <QVariant>

#include <memory>
#include <optional>

namespace QuillfernKit {

// The model behind the separation result screen: starts the separation of
// the picked file, restarts it after a failure, follows it as its listener
// and shows every step, progress value and failure on its progress sheet.
// Holds the input record (with the stems once the job has finished), the
// two stems' mix controls and the loading overlay's state. Runs its jobs on
// an FFmpeg runner of its own. Keeps the display awake while a job runs.
//
// Once the stems exist it exports them: a stem as it is or under the
// picture of the input video, both stems one after the other, or their mix
// as the live preview plays it, saved into the output folder under the
// picked file's name. One export runs at a time; it ends done, failed or
// cancelled, and nothing of it changes after that end. Main thread only.
class QuillfernManager : public ExportableViewModel,
                         public QuillfernProtocol,
                         public UserInterfaceUpdateProtocol,
                         public ProgressProtocol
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
    Q_PROPERTY(QuillfernViewModel *quillfernViewModel READ quillfernViewModel NOTIFY
                   quillfernViewModelChanged)
    // The input record; an absent stem reads as an empty text.
    Q_PROPERTY(QString filePath READ filePath NOTIFY fileInfoModelChanged)
    Q_PROPERTY(QString vocalOutputPath READ vocalOutputPath NOTIFY fileInfoModelChanged)
    Q_PROPERTY(QString musicOutputPath READ musicOutputPath NOTIFY fileInfoModelChanged)
    Q_PROPERTY(bool navigateToExportScreen READ navigateToExportScreen WRITE
                   setNavigateToExportScreen NOTIFY navigateToExportScreenChanged)
    // The export the export screen starts: an opaque value, absent before the first choice.
    Q_PROPERTY(QVariant exportFileType READ exportFileTypeValue NOTIFY exportFileTypeChanged)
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
    ProgressScreenViewModel *progressViewModel() const override { return m_progressViewModel; }
    QuillfernViewModel *quillfernViewModel() const { return m_quillfernViewModel.get(); }
    Tarnwick::FFmpegWorkerService &ffmpegWorkerProtocol() { return m_ffmpegWorkerProtocol; }
    const QuillfernFileInfo &fileInfoModel() const { return m_fileInfoModel; }
    QString filePath() const { return m_fileInfoModel.filePath; }
    QString vocalOutputPath() const { return m_fileInfoModel.vocalOutputPath.value_or(QString()); }
    QString musicOutputPath() const { return m_fileInfoModel.musicOutputPath.value_or(QString()); }
    const std::optional<QUrl> &inputFileURL() const { return m_inputFileURL; }
    QString alertMessage() const override { return m_alertMessage; }
    bool navigateToExportScreen() const { return m_navigateToExportScreen; }
    void setNavigateToExportScreen(bool navigate);
    QList<QUrl> exportedFileURL() const override { return m_exportedFileURL; }
    const std::optional<ExportFileType> &exportFileType() const { return m_exportFileType; }
    QVariant exportFileTypeValue() const;
    AudioMixer *audioMixer() const { return m_audioMixer; }
    bool isExporting() const { return m_exportRunning; }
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
    void progressDidUpdate(double progress) override;

    // The export sheet's choice: builds the export from the stems, the stem
    // rows and the mixer's settings and, half a second later, asks for the
    // export screen. Returns at once; the choice's click event follows.
    // Nothing is built while a stem is missing, for a video export without
    // an input video, or for a mix before the mixer has opened both stems.
    void exportTracks(QuillfernExportOptionType option, ExportMediaType mediaType,
                      AudioMixerEngine *audioMixerEngine);
    // The same with the option and the media type as their positions in
    // allQuillfernExportOptionTypes and allExportMediaTypes.
    Q_INVOKABLE void exportTracks(int option, int mediaType, AudioMixerEngine *audioMixerEngine);
    void prepareExport(QuillfernExportOptionType option, ExportMediaType mediaType,
                       AudioMixerEngine *audioMixerEngine);
    void startExporting(const ExportFileType &exportFileType) override;
    void resetExportProcessStates() override;
    void cancelExportProcess() override;
    // The clock of the output names' stamps; tests fix it.
    void setSaveClock(ExportHelper::Clock clock) { m_saveClock = std::move(clock); }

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
    void exportFileTypeChanged();

private:
    void keepScreenAwake();
    void allowScreenSleep();
    void setQuillfernViewModel(std::unique_ptr<QuillfernViewModel> viewModel);
    void showFailureLater(const ErrorType &error);
    void incrementSessionCount();
    void setMediaType(MediaType type);
    void setIsProcessed(bool processed);

    // Export steps; each callback first checks that its export still runs.
    using SaveDone = std::function<void(const std::optional<QString> &savedPath)>;
    std::optional<ExportFileType> buildExport(QuillfernExportOptionType option,
                                              ExportMediaType mediaType,
                                              const AudioMixerEngine *audioMixerEngine) const;
    QList<MixAudioFileModel> mixModels(const AudioMixerEngine &engine) const;
    void exportVideo(const ExportVideoFileModel &model, SaveDone done);
    void exportAudio(const ExportAudioFileModel &model, SaveDone done);
    template <class Model> void exportItems(QList<Model> models, int index, QList<QUrl> saved);
    void exportMixVideo(const ExportMixVideoFileModel &model);
    void exportMixAudio(const QList<MixAudioFileModel> &mixAudioFileModels, double speed);
    void saveFile(const QString &inputURL, const QString &exportedURL,
                  ExportOperationType operation, SaveDone done);
    SaveDone finishSingleExport();
    bool isCurrentExport(quint64 generation) const;
    void onExportSucceeded(const QList<QUrl> &urls);
    void onExportFailed();
    void logExportOutcome(bool success);
    void logDownloadEvent(const QString &value);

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
    std::optional<ExportFileType> m_exportFileType;
    QList<QUrl> m_exportedFileURL;
    // The running export; a callback of an earlier one finds another number.
    std::optional<ExportFileType> m_runningExport;
    quint64 m_exportGeneration = 0;
    bool m_exportRunning = false;
    ExportHelper::Clock m_saveClock = &QDateTime::currentDateTime;
    const QString m_exportDirectory;
    AudioMixControlsViewModel *m_vocalControls;
    AudioMixControlsViewModel *m_instrumentsControls;
    AudioMixer *m_audioMixer;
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
