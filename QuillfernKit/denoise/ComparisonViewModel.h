#pragma once

#include "ComparisonScreenDelegate.h"
#include "DenoiseFileInfoModel.h"
#include "DenoiseManagerDelegate.h"
#include "ExportableViewModel.h"
#include "ExportFileType.h"
#include "ExportHelper.h"
#include "FFmpegWorkerService.h"
#include "OnlineDenoiseManager.h"
#include "PlayerViewModel.h"
#include "ProgressScreenViewModel.h"
#include "RatingFeedbackViewModel.h"
#include "ResultEnumerations.h"
#include "VolumeAdjustmentViewModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

#include <optional>

namespace QuillfernKit {

// The model behind the noise-reduction result screen: runs the denoise job
// of the picked file through its manager, shows it on the progress model,
// previews the picked file or the denoised sound (under the picture of a
// video), boosts the denoised sound by the user's gain, and saves the result
// into the output folder as audio (a copy) or as a video (merged by the job,
// then moved). Counts the finished jobs for the rating prompt. Keeps the
// display awake while a job runs. Main thread only.
class ComparisonViewModel : public ExportableViewModel, public DenoiseManagerDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the noise-reduction result screen's factory.")
    // PreviewMode's raw value: 0 the picked file, 2 the denoised sound.
    Q_PROPERTY(int selectedMode READ selectedModeValue WRITE setSelectedModeValue NOTIFY
                   selectedModeChanged)
    Q_PROPERTY(bool isPreviewReady READ isPreviewReady NOTIFY previewReadyChanged)
    Q_PROPERTY(bool isNRV3Processed READ isNRV3Processed NOTIFY previewReadyChanged)
    Q_PROPERTY(bool isV3ProcessRunning READ isV3ProcessRunning NOTIFY isV3ProcessRunningChanged)
    Q_PROPERTY(bool isProcessOngoing READ isProcessOngoing NOTIFY isProcessOngoingChanged)
    Q_PROPERTY(double duration READ duration CONSTANT)
    Q_PROPERTY(bool isVideo READ isVideo CONSTANT)
    Q_PROPERTY(QString filePath READ filePath CONSTANT)
    // The denoised sound shown and saved (the boosted copy after a boost); empty before.
    Q_PROPERTY(QString outputPath READ outputPath NOTIFY outputPathChanged)
    Q_PROPERTY(
        VolumeAdjustmentViewModel *onlineVolumeAdjustmentVM READ onlineVolumeAdjustmentVM CONSTANT)
    // The result's ratings by preview mode, told of every preview switch.
    Q_PROPERTY(RatingFeedbackViewModel *ratingViewModel READ ratingViewModel CONSTANT)
    Q_PROPERTY(bool disableVolumeAdjustment READ disableVolumeAdjustment NOTIFY
                   disableVolumeAdjustmentChanged)
    Q_PROPERTY(bool showLoading READ showLoading WRITE setShowLoading NOTIFY showLoadingChanged)
    Q_PROPERTY(QString loadingTitle READ loadingTitle CONSTANT)
    Q_PROPERTY(bool showVolumeErrorAlert READ showVolumeErrorAlert WRITE setShowVolumeErrorAlert
                   NOTIFY showVolumeErrorAlertChanged)
    Q_PROPERTY(bool navigateToExportScreen READ navigateToExportScreen WRITE
                   setNavigateToExportScreen NOTIFY navigateToExportScreenChanged)
    // The export the export screen starts: an opaque value, absent before the first save.
    Q_PROPERTY(QVariant exportFileType READ exportFileTypeValue NOTIFY exportFileTypeChanged)
    Q_PROPERTY(PlayerViewModel *playerVM READ playerVM CONSTANT)

public:
    // The count of finished denoise jobs, read by the rating prompt.
    static constexpr const char *sessionCountKey = "NoiseReducerSessionCountKey";
    static constexpr int navigationDelayMilliseconds = 500;

    struct Options
    {
        // The manager's parts; null members get the system's.
        OnlineDenoiseManager::Collaborators managerCollaborators;
    };

    // The runner is not owned and must outlive the view model; the preview
    // is remuxed on a runner of the view model's own, so that a cancel of the
    // job leaves it alone.
    ComparisonViewModel(FileInfoModel model, PreviewMode selectedMode,
                        FFmpegWorkerProtocol *ffmpegWorkerProtocol, QString exportDirectory,
                        Options options, QObject *parent = nullptr);
    ~ComparisonViewModel() override;

    // The delegate is held weakly: D is a QObject implementing ComparisonScreenDelegate.
    template <class D> void setDelegate(D *delegate)
    {
        m_delegateObject = delegate;
        m_delegate = delegate;
    }
    ComparisonScreenDelegate *delegate() const { return m_delegateObject ? m_delegate : nullptr; }
    QObject *delegateObject() const { return m_delegateObject; }

    const FileInfoModel &model() const { return m_model; }
    PreviewMode selectedMode() const { return m_selectedMode; }
    void setSelectedMode(PreviewMode mode);
    int selectedModeValue() const { return rawValue(m_selectedMode); }
    // Raw values that name no mode are ignored.
    void setSelectedModeValue(int raw);
    bool isPreviewReady() const;
    bool isNRV3Processed() const { return m_isNRV3Processed; }
    bool isV3ProcessRunning() const { return m_isV3ProcessRunning; }
    bool isProcessOngoing() const { return m_isProcessOngoing; }
    double duration() const { return m_model.duration; }
    bool isVideo() const { return m_model.fileType == FileType::Video; }
    QString filePath() const { return m_model.filePath; }
    QString outputPath() const { return m_model.nrv3OutputPath.value_or(QString()); }
    VolumeAdjustmentViewModel *onlineVolumeAdjustmentVM() const { return m_volume; }
    RatingFeedbackViewModel *ratingViewModel() const { return m_ratingViewModel; }
    bool disableVolumeAdjustment() const { return m_disableVolumeAdjustment; }
    bool showLoading() const { return m_showLoading; }
    void setShowLoading(bool show);
    QString loadingTitle() const { return QStringLiteral("Loading... Please wait"); }
    bool showVolumeErrorAlert() const { return m_showVolumeErrorAlert; }
    void setShowVolumeErrorAlert(bool show);
    bool navigateToExportScreen() const { return m_navigateToExportScreen; }
    void setNavigateToExportScreen(bool navigate);
    const std::optional<ExportFileType> &exportFileType() const { return m_exportFileType; }
    QVariant exportFileTypeValue() const;
    PlayerViewModel *playerVM() const { return m_player; }
    OnlineDenoiseManager &onlineDenoisingManager() { return *m_manager; }

    ProgressScreenViewModel *progressViewModel() const override { return m_progressViewModel; }
    QList<QUrl> exportedFileURL() const override { return m_exportedFileURL; }
    QString alertMessage() const override { return {}; }

    // The preview of the selected mode; on the denoised one without a
    // result and without a running job, the job starts.
    Q_INVOKABLE void switchPreviewMode();
    Q_INVOKABLE void startOnlineDenoise();
    // Resumes the failed step; canRetryLastFailedState() says whether there is one.
    Q_INVOKABLE void retryOnlineDenoise();
    Q_INVOKABLE bool canRetryLastFailedState() const;
    Q_INVOKABLE void cancelOnlineDenoise();
    // Boosts the job's own denoised file by the gain and previews the copy;
    // a failure shows the volume alert and disables the control for good.
    Q_INVOKABLE void applyVolumeAdjustment(double volume);
    // A save button: audio (false) or video (true). The export screen is
    // asked for half a second later.
    Q_INVOKABLE void requestSave(bool asVideo);
    Q_INVOKABLE void showProfile();
    Q_INVOKABLE void backToHome();

    void startExporting(const ExportFileType &exportFileType) override;
    void resetExportProcessStates() override;
    void cancelExportProcess() override {}

    void onProgress(float progress) override;
    void onStateChange(const ProcessState &state) override;
    void onDenoiseFailed(const ErrorType &error) override;
    void onDenoiseCompleted(const QString &outputPath) override;
    void logDenoiseStep(const ProcessState &processState, AnalyticsHelper::State status,
                        std::optional<double> duration, bool isRetry) override;

Q_SIGNALS:
    void selectedModeChanged();
    void previewReadyChanged();
    void isV3ProcessRunningChanged();
    void isProcessOngoingChanged();
    void outputPathChanged();
    void disableVolumeAdjustmentChanged();
    void showLoadingChanged();
    void showVolumeErrorAlertChanged();
    void navigateToExportScreenChanged();
    void exportFileTypeChanged();

private:
    void saveButtonClicked(FileType fileType);
    void loadOriginalPreview();
    void loadDenoisedPreview(const std::optional<QString> &outputPath);
    void reloadPreview();
    void beginRun();
    void endOnlineDenoiseRun();
    void boostPlaced(bool placed, const QString &destination);
    void sendPlayedAnalyticsIfNeeded();
    void incrementSessionCount();
    void saveIntoOutput(const QString &exportedPath, ExportOperationType operation);
    void onExportSucceeded(const QList<QUrl> &urls);
    void onExportFailed(const std::optional<ErrorType> &error = std::nullopt);
    void setIsNRV3Processed(bool processed);
    void setIsV3ProcessRunning(bool running);
    void setIsProcessOngoing(bool ongoing);
    void setOutputPaths(const std::optional<QString> &denoised, const QString &output);
    void logClick(const QString &value);

    FileInfoModel m_model;
    QString m_exportDirectory;
    PreviewMode m_selectedMode;
    bool m_isNRV3Processed;
    bool m_isV3ProcessRunning = false;
    bool m_isProcessOngoing = false;
    bool m_disableVolumeAdjustment = false;
    bool m_showLoading = false;
    bool m_showVolumeErrorAlert = false;
    bool m_navigateToExportScreen = false;
    bool m_isPlayedAnalyticsSent = false;
    bool m_holdsWake = false;
    QList<QUrl> m_exportedFileURL;
    std::optional<ExportFileType> m_exportFileType;
    FFmpegWorkerProtocol *m_ffmpegWorkerProtocol;
    Tarnwick::FFmpegWorkerService m_previewRunner;
    VolumeAdjustmentViewModel *m_volume;
    RatingFeedbackViewModel *m_ratingViewModel;
    ProgressScreenViewModel *m_progressViewModel;
    PlayerViewModel *m_player;
    QPointer<QObject> m_delegateObject;
    ComparisonScreenDelegate *m_delegate = nullptr;
    // Declared last: its job stops before anything it reports to goes.
    std::unique_ptr<OnlineDenoiseManager> m_manager;
};

} // namespace QuillfernKit
