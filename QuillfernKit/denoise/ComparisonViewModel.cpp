#include "ComparisonViewModel.h"

#include "DenoiseLog.h"
#include "ScreenHelper.h"
#include "UserDefaultsManager.h"

#include <QSettings>
#include <QTimer>

#include <utility>

namespace QuillfernKit {

namespace {

const QString downloadEvent = QStringLiteral("ios_process_download_stats");
const QString downloadKey = QStringLiteral("key_impression");

QUrl previewURL(const FileInfoModel &model, PreviewMode mode)
{
    if (mode == PreviewMode::nr_v3) {
        return QUrl::fromLocalFile(model.nrv3OutputPath.value_or(QString()));
    }
    return QUrl::fromLocalFile(model.filePath);
}

} // namespace

ComparisonViewModel::ComparisonViewModel(FileInfoModel model, PreviewMode selectedMode,
                                         FFmpegWorkerProtocol *ffmpegWorkerProtocol,
                                         QString exportDirectory, Options options, QObject *parent)
    : ExportableViewModel(parent), m_model(std::move(model)),
      m_exportDirectory(std::move(exportDirectory)), m_selectedMode(selectedMode),
      m_isNRV3Processed(m_model.nrv3OutputPath.has_value()),
      m_ffmpegWorkerProtocol(ffmpegWorkerProtocol), m_volume(new VolumeAdjustmentViewModel(this)),
      m_ratingViewModel(new RatingFeedbackViewModel(rawValue(PreviewMode::nr_v3), this)),
      m_progressViewModel(new ProgressScreenViewModel(this)),
      m_player(new PlayerViewModel(previewURL(m_model, selectedMode), this)),
      m_manager(std::make_unique<OnlineDenoiseManager>(ffmpegWorkerProtocol,
                                                       std::move(options.managerCollaborators)))
{
}

ComparisonViewModel::~ComparisonViewModel()
{
    // Leaving the screen ends its job without a report.
    m_manager.reset();
    if (m_holdsWake) {
        ScreenHelper::enableIdleTimer();
    }
}

void ComparisonViewModel::setSelectedMode(PreviewMode mode)
{
    if (m_selectedMode != mode) {
        m_selectedMode = mode;
        m_ratingViewModel->changePreviewMode(rawValue(mode));
        Q_EMIT selectedModeChanged();
        Q_EMIT previewReadyChanged();
    }
}

void ComparisonViewModel::setSelectedModeValue(int raw)
{
    if (const auto mode = previewModeFromRawValue(raw)) {
        setSelectedMode(*mode);
    }
}

bool ComparisonViewModel::isPreviewReady() const
{
    return m_selectedMode == PreviewMode::original || m_isNRV3Processed;
}

void ComparisonViewModel::setShowLoading(bool show)
{
    if (m_showLoading != show) {
        m_showLoading = show;
        Q_EMIT showLoadingChanged();
    }
}

void ComparisonViewModel::setShowVolumeErrorAlert(bool show)
{
    if (m_showVolumeErrorAlert != show) {
        m_showVolumeErrorAlert = show;
        Q_EMIT showVolumeErrorAlertChanged();
    }
}

void ComparisonViewModel::setNavigateToExportScreen(bool navigate)
{
    if (m_navigateToExportScreen != navigate) {
        m_navigateToExportScreen = navigate;
        Q_EMIT navigateToExportScreenChanged();
    }
}

void ComparisonViewModel::setIsNRV3Processed(bool processed)
{
    if (m_isNRV3Processed != processed) {
        m_isNRV3Processed = processed;
        Q_EMIT previewReadyChanged();
    }
}

void ComparisonViewModel::setIsV3ProcessRunning(bool running)
{
    if (m_isV3ProcessRunning != running) {
        m_isV3ProcessRunning = running;
        Q_EMIT isV3ProcessRunningChanged();
    }
}

void ComparisonViewModel::setIsProcessOngoing(bool ongoing)
{
    if (m_isProcessOngoing != ongoing) {
        m_isProcessOngoing = ongoing;
        Q_EMIT isProcessOngoingChanged();
    }
}

void ComparisonViewModel::setOutputPaths(const std::optional<QString> &denoised,
                                         const QString &output)
{
    if (denoised) {
        m_model.nrv3DenoiseFilePath = denoised;
    }
    m_model.nrv3OutputPath = output;
    Q_EMIT outputPathChanged();
}

QVariant ComparisonViewModel::exportFileTypeValue() const
{
    return m_exportFileType ? QVariant::fromValue(*m_exportFileType) : QVariant();
}

// ---- Preview --------------------------------------------------------------

void ComparisonViewModel::switchPreviewMode()
{
    if (m_selectedMode == PreviewMode::original) {
        loadOriginalPreview();
    } else if (m_model.nrv3OutputPath) {
        loadDenoisedPreview(m_model.nrv3OutputPath);
    } else {
        m_player->pause();
        if (!m_isNRV3Processed && !m_isV3ProcessRunning && !m_isProcessOngoing) {
            startOnlineDenoise();
        }
    }
}

void ComparisonViewModel::loadOriginalPreview()
{
    m_player->load(QUrl::fromLocalFile(m_model.filePath), false);
    m_player->play();
}

void ComparisonViewModel::loadDenoisedPreview(const std::optional<QString> &outputPath)
{
    if (!outputPath) {
        qCWarning(lcDenoise).noquote() << "ERROR : outputAudioFilePath is nil";
        return;
    }
    QPointer<ComparisonViewModel> self(this);
    PlayerViewModel::loadVideoWithSeparateAudio(
        m_previewRunner, QUrl::fromLocalFile(m_model.filePath), QUrl::fromLocalFile(*outputPath),
        [self](const std::optional<QUrl> &item) {
            // A later switch to the picked file wins over a preview still being made.
            if (!self || self->m_selectedMode != PreviewMode::nr_v3) {
                return;
            }
            if (item) {
                self->m_player->load(*item, false);
            }
            self->m_player->play();
        });
}

void ComparisonViewModel::reloadPreview()
{
    if (m_selectedMode != PreviewMode::nr_v3) {
        loadOriginalPreview();
    } else {
        loadDenoisedPreview(m_model.nrv3OutputPath);
    }
}

// ---- The job --------------------------------------------------------------

void ComparisonViewModel::beginRun()
{
    setIsProcessOngoing(true);
    if (!std::exchange(m_holdsWake, true)) {
        ScreenHelper::disableIdleTimer();
    }
}

void ComparisonViewModel::startOnlineDenoise()
{
    beginRun();
    QTimer::singleShot(0, this, [this] {
        setIsV3ProcessRunning(true);
        m_progressViewModel->reset();
        m_manager->startDenoise(m_model.filePath, this);
    });
}

void ComparisonViewModel::retryOnlineDenoise()
{
    beginRun();
    QTimer::singleShot(0, this, [this] {
        setIsV3ProcessRunning(true);
        m_progressViewModel->reset();
        if (NoiseReducerViewModel *job = m_manager->noiseReducerViewModel()) {
            job->retryLastFailedState();
        }
    });
}

bool ComparisonViewModel::canRetryLastFailedState() const
{
    const NoiseReducerViewModel *job = m_manager->noiseReducerViewModel();
    return job && job->canRetryLastFailedState();
}

void ComparisonViewModel::cancelOnlineDenoise()
{
    if (m_selectedMode == PreviewMode::original) {
        return;
    }
    if (NoiseReducerViewModel *job = m_manager->noiseReducerViewModel()) {
        job->cancelDenoising();
    }
}

void ComparisonViewModel::endOnlineDenoiseRun()
{
    QTimer::singleShot(0, this, [this] {
        if (std::exchange(m_holdsWake, false)) {
            ScreenHelper::enableIdleTimer();
        }
        setIsV3ProcessRunning(false);
    });
}

void ComparisonViewModel::onProgress(float progress)
{
    m_progressViewModel->setCurrentProgress(progress / 100.0f);
}

void ComparisonViewModel::onStateChange(const ProcessState &state)
{
    m_progressViewModel->setTitle(state.title());
    m_progressViewModel->setSubtitle(state.description());
}

void ComparisonViewModel::logDenoiseStep(const ProcessState &processState,
                                         AnalyticsHelper::State status,
                                         std::optional<double> duration, bool isRetry)
{
    if (ComparisonScreenDelegate *screenDelegate = delegate()) {
        screenDelegate->logDenoiseStep(processState, status, duration, isRetry);
    }
}

void ComparisonViewModel::onDenoiseFailed(const ErrorType &error)
{
    QTimer::singleShot(0, this, [this, error] { m_progressViewModel->onProcessFailed(error); });
    endOnlineDenoiseRun();
    setIsNRV3Processed(false);
    setIsProcessOngoing(false);
}

void ComparisonViewModel::onDenoiseCompleted(const QString &outputPath)
{
    QTimer::singleShot(0, this, [this] {
        m_progressViewModel->onProcessDone(QStringLiteral("Successfully completed"), QString());
    });
    endOnlineDenoiseRun();
    if (m_selectedMode == PreviewMode::nr_v3) {
        setOutputPaths(outputPath, outputPath);
        setIsNRV3Processed(true);
        QTimer::singleShot(0, this, &ComparisonViewModel::reloadPreview);
        sendPlayedAnalyticsIfNeeded();
    }
    setIsProcessOngoing(false);
    incrementSessionCount();
}

void ComparisonViewModel::sendPlayedAnalyticsIfNeeded()
{
    if (!m_isPlayedAnalyticsSent && m_selectedMode == PreviewMode::nr_v3) {
        m_isPlayedAnalyticsSent = true;
        m_manager->logPlayedAfterDenoise();
    }
}

void ComparisonViewModel::incrementSessionCount()
{
    QSettings &defaults = UserDefaultsManager::userDefaults();
    defaults.setValue(QLatin1String(sessionCountKey),
                      defaults.value(QLatin1String(sessionCountKey), 0).toInt() + 1);
    defaults.sync();
}

// ---- Volume ---------------------------------------------------------------

void ComparisonViewModel::applyVolumeAdjustment(double volume)
{
    setShowLoading(true);
    if (!m_model.nrv3DenoiseFilePath) {
        qCWarning(lcDenoise).noquote() << "ERROR: model.nrv3DenoiseFilePath is nil";
        setShowLoading(false);
        return;
    }
    // Always from the job's own file: gains do not add up.
    const QString denoised = *m_model.nrv3DenoiseFilePath;
    QPointer<ComparisonViewModel> self(this);
    m_manager->volumeBooster()->updateVolume(
        denoised, volume, ProcessMode::AUDIO,
        [self, denoised](bool success, const QString &boostedPath) {
            if (!self) {
                return;
            }
            self->m_manager->moveBoostedOutput(success, boostedPath, denoised,
                                               [self](bool placed, const QString &destination) {
                                                   if (self) {
                                                       self->boostPlaced(placed, destination);
                                                   }
                                               });
        });
}

void ComparisonViewModel::boostPlaced(bool placed, const QString &destination)
{
    if (placed) {
        setOutputPaths(std::nullopt, destination);
        setShowLoading(false);
        reloadPreview();
        return;
    }
    // The earlier output and its preview stay.
    setShowVolumeErrorAlert(true);
    if (!m_disableVolumeAdjustment) {
        m_disableVolumeAdjustment = true;
        Q_EMIT disableVolumeAdjustmentChanged();
    }
    m_volume->setVolume(VolumeAdjustmentViewModel::defaultVolume);
    setShowLoading(false);
}

// ---- Saving ---------------------------------------------------------------

void ComparisonViewModel::requestSave(bool asVideo)
{
    const FileType fileType = asVideo ? FileType::Video : FileType::Audio;
    QTimer::singleShot(0, this, [this, fileType] {
        setShowLoading(false);
        saveButtonClicked(fileType);
    });
}

void ComparisonViewModel::saveButtonClicked(FileType fileType)
{
    if (!m_model.nrv3OutputPath) {
        qCWarning(lcDenoise).noquote()
            << (fileType == FileType::Audio ? "ERROR : url initialization faile"
                                            : "ERROR: audioFileURL can not be initialized");
        return;
    }
    const QUrl audio = QUrl::fromLocalFile(*m_model.nrv3OutputPath);
    if (fileType == FileType::Audio) {
        m_exportFileType = AudioExport{{audio}};
        logClick(QStringLiteral("download_denoise_audio_clicked"));
    } else {
        m_exportFileType = VideoExport{{QUrl::fromLocalFile(m_model.filePath), audio}};
        logClick(QStringLiteral("download_denoise_video_clicked"));
    }
    Q_EMIT exportFileTypeChanged();
    QTimer::singleShot(navigationDelayMilliseconds, this, [this] {
        // The export screen starts from a fresh progress model, not from the job's end.
        m_progressViewModel->reset();
        setNavigateToExportScreen(true);
    });
}

void ComparisonViewModel::logClick(const QString &value)
{
    if (ComparisonScreenDelegate *screenDelegate = delegate()) {
        screenDelegate->logAnalytics(downloadEvent, downloadKey, value);
    }
}

void ComparisonViewModel::startExporting(const ExportFileType &exportFileType)
{
    m_progressViewModel->setTitle(QStringLiteral("Exporting file..."));
    m_progressViewModel->setSubtitle(loadingTitle());
    if (const auto *audio = std::get_if<AudioExport>(&exportFileType)) {
        saveIntoOutput(audio->model.audioStreamURL.toLocalFile(), ExportOperationType::COPY);
        return;
    }
    const auto *video = std::get_if<VideoExport>(&exportFileType);
    NoiseReducerViewModel *job = m_manager->noiseReducerViewModel();
    if (!video || !job) {
        onExportFailed();
        return;
    }
    QPointer<ComparisonViewModel> self(this);
    job->mergeAudioAndVideo(
        video->model.videoStreamURL.toLocalFile(), video->model.audioStreamURL.toLocalFile(),
        [self](const std::optional<QString> &file, const std::optional<ErrorType> &error) {
            if (!self) {
                return;
            }
            if (error || !file) {
                if (error) {
                    qCWarning(lcDenoise).noquote() << "ERROR : " + error->errorDescription();
                }
                self->onExportFailed(error);
                return;
            }
            self->saveIntoOutput(*file, ExportOperationType::MOVE);
        });
}

void ComparisonViewModel::saveIntoOutput(const QString &exportedPath, ExportOperationType operation)
{
    ExportHelper::doLocalSaveTask(m_model.filePath, exportedPath, m_exportDirectory, operation,
                                  [this](bool success, const std::optional<QString> &path) {
                                      if (success && path) {
                                          onExportSucceeded({QUrl::fromLocalFile(*path)});
                                      } else {
                                          onExportFailed();
                                      }
                                  });
}

void ComparisonViewModel::onExportSucceeded(const QList<QUrl> &urls)
{
    m_exportedFileURL = urls;
    Q_EMIT exportedFileURLChanged();
    m_progressViewModel->onProcessDone(QStringLiteral("Successfully completed"),
                                       QStringLiteral("File saved successfully"));
    Q_EMIT changed();
}

void ComparisonViewModel::onExportFailed(const std::optional<ErrorType> &error)
{
    // A merge failure shows its own texts; the job's result stays.
    m_progressViewModel->onProcessFailed(error.value_or(ErrorType::error(
        QStringLiteral("Failed to complete"), QStringLiteral("Failed to save file"))));
    Q_EMIT changed();
}

void ComparisonViewModel::resetExportProcessStates()
{
    m_progressViewModel->reset();
}

// ---- The program ----------------------------------------------------------

void ComparisonViewModel::showProfile()
{
    if (ComparisonScreenDelegate *screenDelegate = delegate()) {
        screenDelegate->showProfile();
    }
}

void ComparisonViewModel::backToHome()
{
    if (ComparisonScreenDelegate *screenDelegate = delegate()) {
        screenDelegate->backToHome();
    }
}

} // namespace QuillfernKit
