#include "QuillfernManager.h"

#include "ConsoleLog.h"
#include "QuillfernPropertyManagerWrapper.h"
#include "ScreenWakeManager.h"
#include "SignInManager.h"
#include "UserDefaultsManager.h"
#include "UserProfileManager.h"

#include <QFileInfo>
#include <QSettings>
#include <QtConcurrent/QtConcurrentRun>
#include <QTimer>

#include <type_traits>

namespace QuillfernKit {

QuillfernManager::QuillfernManager(QuillfernFileInfo fileInfoModel, QString exportDirectory,
                                   QObject *parent)
    : ExportableViewModel(parent), m_loadingTitle(QStringLiteral("Loading... Please wait")),
      m_progressViewModel(new ProgressScreenViewModel(this)),
      m_fileInfoModel(std::move(fileInfoModel)), m_exportDirectory(std::move(exportDirectory)),
      m_vocalControls(new AudioMixControlsViewModel(QStringLiteral("Vocals"),
                                                    QStringLiteral("microphone.fill"), 1.0, this)),
      m_instrumentsControls(new AudioMixControlsViewModel(
          QStringLiteral("Instruments"), QStringLiteral("music.quarternote.3"), 1.0, this)),
      m_audioMixer(new AudioMixer(&m_ffmpegWorkerProtocol, this, this))
{
    // The screen shows the input's kind before any job has started.
    m_mediaType = m_fileInfoModel.mediaType;
}

QuillfernManager::~QuillfernManager()
{
    m_quillfernViewModel.reset();
    allowScreenSleep();
}

void QuillfernManager::setShowLoading(bool show)
{
    if (m_showLoading != show) {
        m_showLoading = show;
        Q_EMIT showLoadingChanged();
    }
}

void QuillfernManager::setLoadingTitle(const QString &title)
{
    if (m_loadingTitle != title) {
        m_loadingTitle = title;
        Q_EMIT loadingTitleChanged();
    }
}

void QuillfernManager::resetProcessState()
{
    if (!(m_processState == QuillfernProcessState::Case::NONE)) {
        m_processState = QuillfernProcessState();
        Q_EMIT processStateChanged();
    }
}

void QuillfernManager::setIsProcessOngoing(bool ongoing)
{
    if (m_isProcessOngoing != ongoing) {
        m_isProcessOngoing = ongoing;
        Q_EMIT isProcessOngoingChanged();
    }
}

void QuillfernManager::setIsProcessed(bool processed)
{
    if (m_isProcessed != processed) {
        m_isProcessed = processed;
        Q_EMIT isProcessedChanged();
    }
}

void QuillfernManager::setMediaType(MediaType type)
{
    if (m_mediaType != type) {
        m_mediaType = type;
        Q_EMIT mediaTypeChanged();
    }
}

void QuillfernManager::setNavigateToExportScreen(bool navigate)
{
    if (m_navigateToExportScreen != navigate) {
        m_navigateToExportScreen = navigate;
        Q_EMIT navigateToExportScreenChanged();
    }
}

void QuillfernManager::setJobTimings(int statusCheckDelayMs, int transferTimeoutMs)
{
    m_jobTimings = JobTimings{statusCheckDelayMs, transferTimeoutMs};
}

std::unique_ptr<QuillfernViewModel> QuillfernManager::createQuillfernViewModel()
{
    std::optional<QString> token = UserProfileManager().getAuthenticationToken();
    if (!token) {
        auto *signIn = new SignInManager(this);
        signIn->createGuestAccount(guestLoginRetries);
        return nullptr;
    }
    auto viewModel = std::make_unique<QuillfernViewModel>(
        this, &m_ffmpegWorkerProtocol, std::make_unique<QuillfernPropertyManager>(this),
        std::move(token));
    if (m_jobTimings) {
        viewModel->setStatusCheckDelayMs(m_jobTimings->statusCheckDelayMs);
        viewModel->setTransferTimeoutMs(m_jobTimings->transferTimeoutMs);
    }
    return viewModel;
}

std::optional<qint64> QuillfernManager::getProcessID() const
{
    return m_quillfernViewModel ? m_quillfernViewModel->getProcessID() : std::nullopt;
}

void QuillfernManager::setQuillfernViewModel(std::unique_ptr<QuillfernViewModel> viewModel)
{
    m_quillfernViewModel = std::move(viewModel);
    Q_EMIT quillfernViewModelChanged();
}

void QuillfernManager::initializeProcess(const QString &fileURL)
{
    setIsProcessOngoing(true);
    keepScreenAwake();
    auto viewModel = createQuillfernViewModel();
    if (!viewModel) {
        onFailed(QuillfernProcessState::INITIALIZING(fileURL, ProcessMode::AUDIO),
                 ErrorType(ErrorType::Case::URLNotInitialized));
        return;
    }
    m_inputFileURL = QUrl::fromLocalFile(QFileInfo(fileURL).absoluteFilePath());
    setQuillfernViewModel(std::move(viewModel));
    m_quillfernViewModel->startSeparating(fileURL);
}

void QuillfernManager::retryProcess(const QString &fileURL, MediaType mediaType)
{
    setIsProcessOngoing(true);
    keepScreenAwake();
    const ProcessMode processMode =
        mediaType == MediaType::video ? ProcessMode::VIDEO : ProcessMode::AUDIO;
    const auto initializing = QuillfernProcessState::INITIALIZING(fileURL, processMode);
    if (!UserProfileManager().getAuthenticationToken()) {
        onFailed(initializing, ErrorType(ErrorType::Case::authTokenNotFound));
        return;
    }
    setMediaType(mediaType);
    m_inputFileURL = QUrl::fromLocalFile(QFileInfo(fileURL).absoluteFilePath());
    auto viewModel = createQuillfernViewModel();
    if (!viewModel) {
        onFailed(initializing, ErrorType(ErrorType::Case::initializationFailed));
        return;
    }
    setQuillfernViewModel(std::move(viewModel));
    if (m_verifier.processModeOf(fileURL)) {
        m_quillfernViewModel->startSeparating(fileURL, processMode);
    } else {
        m_quillfernViewModel->startSeparating(fileURL);
    }
}

void QuillfernManager::retrySeparation()
{
    if (!m_quillfernViewModel || !m_quillfernViewModel->canRetryLastFailedState()) {
        retryProcess(m_fileInfoModel.filePath, m_fileInfoModel.mediaType);
        return;
    }
    setIsProcessOngoing(true);
    keepScreenAwake();
    m_progressViewModel->reset();
    m_quillfernViewModel->retryLastFailedState();
}

void QuillfernManager::cancelSeparation()
{
    if (m_quillfernViewModel) {
        m_quillfernViewModel->cancelSeparating();
    }
    resetProcessState();
}

void QuillfernManager::onStateChange(const QuillfernProcessState &state)
{
    m_progressViewModel->setTitle(state.title());
    m_progressViewModel->setSubtitle(state.description());
}

void QuillfernManager::onProgress(double progress)
{
    m_progressViewModel->setCurrentProgress(static_cast<float>(progress / 100.0));
}

void QuillfernManager::progressDidUpdate(double progress)
{
    onProgress(progress);
}

void QuillfernManager::onFailed(const QuillfernProcessState &, const ErrorType &error)
{
    allowScreenSleep();
    showFailureLater(error);
    setIsProcessOngoing(false);
    Q_EMIT changed();
}

void QuillfernManager::showError(const QString &, const QString &message)
{
    allowScreenSleep();
    showFailureLater(ErrorType::anyError(message));
}

void QuillfernManager::showFailureLater(const ErrorType &error)
{
    QMetaObject::invokeMethod(
        this,
        [this, error] {
            m_progressViewModel->setIsProcessFailed(true);
            m_progressViewModel->onProcessFailed(error);
            Q_EMIT changed();
        },
        Qt::QueuedConnection);
}

void QuillfernManager::onComplete(const QString &vocalOutputFilePath,
                                  const QString &musicOutputFilePath)
{
    if (!m_inputFileURL) {
        return;
    }
    allowScreenSleep();
    m_fileInfoModel = QuillfernFileInfo::getFileInfoModel(*m_inputFileURL,
                                                          QUrl::fromLocalFile(vocalOutputFilePath),
                                                          QUrl::fromLocalFile(musicOutputFilePath));
    Q_EMIT fileInfoModelChanged();
    setIsProcessed(true);
    setIsProcessOngoing(false);
    incrementSessionCount();
    Q_EMIT changed();
}

void QuillfernManager::incrementSessionCount()
{
    QSettings &defaults = UserDefaultsManager::userDefaults();
    defaults.setValue(QLatin1String(sessionCountKey),
                      defaults.value(QLatin1String(sessionCountKey), 0).toInt() + 1);
    defaults.sync();
}

void QuillfernManager::logAnalytics(const QString &, const QString &, const QString &) {}

void QuillfernManager::logTWKProcessAnalytics(const QuillfernProcessState &state,
                                              AnalyticsHelper::State status,
                                              std::optional<double> duration, bool isRetry)
{
    if (ComparisonScreenDelegate *screenDelegate = delegate()) {
        screenDelegate->logTWKProcessAnalytics(state, status, duration, isRetry);
    }
}

void QuillfernManager::keepScreenAwake()
{
    m_holdsWake = true;
    ScreenWakeManager::keepScreenAwake();
}

void QuillfernManager::allowScreenSleep()
{
    if (std::exchange(m_holdsWake, false)) {
        ScreenWakeManager::allowScreenSleep();
    }
}

// ---- Export ---------------------------------------------------------------

namespace {

constexpr int navigationDelayMs = 500;
const QString downloadEvent = QStringLiteral("ios_process_download_stats");
const QString downloadKey = QStringLiteral("key_impression");

template <class... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

QString clickEvent(QuillfernExportOptionType option, ExportMediaType mediaType)
{
    static const char *const stems[] = {"vocal", "music", "separate", "mix"};
    return QStringLiteral("download_%1_%2_clicked")
        .arg(QLatin1String(stems[static_cast<int>(option)]),
             mediaType == ExportMediaType::VIDEO ? QLatin1String("video") : QLatin1String("audio"));
}

// "video", "audio", "separate_video", "separate_audio", "mix_video", "mix_audio".
QString outcomeStem(const ExportFileType &type)
{
    static const char *const stems[] = {"video",          "audio",     "separate_video",
                                        "separate_audio", "mix_video", "mix_audio"};
    return QLatin1String(stems[type.index()]);
}

QString extensionOf(const QUrl &url)
{
    return FileInfoVerifier::pathExtension(url.toLocalFile());
}

} // namespace

QVariant QuillfernManager::exportFileTypeValue() const
{
    return m_exportFileType ? QVariant::fromValue(*m_exportFileType) : QVariant();
}

void QuillfernManager::exportTracks(int option, int mediaType, AudioMixerEngine *audioMixerEngine)
{
    if (option < 0 || option >= static_cast<int>(allQuillfernExportOptionTypes.size()) ||
        mediaType < 0 || mediaType >= static_cast<int>(allExportMediaTypes.size())) {
        return;
    }
    exportTracks(allQuillfernExportOptionTypes[static_cast<std::size_t>(option)],
                 allExportMediaTypes[static_cast<std::size_t>(mediaType)], audioMixerEngine);
}

void QuillfernManager::exportTracks(QuillfernExportOptionType option, ExportMediaType mediaType,
                                    AudioMixerEngine *audioMixerEngine)
{
    QTimer::singleShot(
        0, this, [this, option, mediaType, engine = QPointer<AudioMixerEngine>(audioMixerEngine)] {
            prepareExport(option, mediaType, engine);
            logDownloadEvent(clickEvent(option, mediaType));
        });
}

void QuillfernManager::prepareExport(QuillfernExportOptionType option, ExportMediaType mediaType,
                                     AudioMixerEngine *audioMixerEngine)
{
    auto built = buildExport(option, mediaType, audioMixerEngine);
    if (!built) {
        return;
    }
    m_exportFileType = std::move(built);
    Q_EMIT exportFileTypeChanged();
    QTimer::singleShot(navigationDelayMs, this, [this] {
        m_progressViewModel->reset();
        setNavigateToExportScreen(true);
    });
}

std::optional<ExportFileType>
QuillfernManager::buildExport(QuillfernExportOptionType option, ExportMediaType mediaType,
                              const AudioMixerEngine *audioMixerEngine) const
{
    if (!m_fileInfoModel.vocalOutputPath || !m_fileInfoModel.musicOutputPath) {
        return std::nullopt;
    }
    const bool video = mediaType == ExportMediaType::VIDEO;
    if (video && !m_inputFileURL) {
        return std::nullopt;
    }
    const QUrl vocals = QUrl::fromLocalFile(*m_fileInfoModel.vocalOutputPath);
    const QUrl music = QUrl::fromLocalFile(*m_fileInfoModel.musicOutputPath);
    const QUrl input = m_inputFileURL.value_or(QUrl());
    switch (option) {
    case QuillfernExportOptionType::VOCALS:
    case QuillfernExportOptionType::INSTRUMENTS: {
        const QUrl stem = option == QuillfernExportOptionType::VOCALS ? vocals : music;
        if (video) {
            return VideoExport{{input, stem}};
        }
        return AudioExport{{stem}};
    }
    case QuillfernExportOptionType::BOTH:
        if (video) {
            return MultipleVideosExport{{{input, vocals}, {input, music}}};
        }
        return MultipleAudiosExport{{{vocals}, {music}}};
    case QuillfernExportOptionType::MIX:
        break;
    }
    if (!audioMixerEngine || !audioMixerEngine->isVocalsOpen() ||
        !audioMixerEngine->isInstrumentsOpen()) {
        return std::nullopt;
    }
    const double speed = audioMixerEngine->speed() / 100.0;
    if (video) {
        return MixVideoFileExport{{input, speed, mixModels(*audioMixerEngine)}};
    }
    return MixAudioFileExport{{speed, mixModels(*audioMixerEngine)}};
}

QList<MixAudioFileModel> QuillfernManager::mixModels(const AudioMixerEngine &engine) const
{
    return {{QUrl::fromLocalFile(*m_fileInfoModel.vocalOutputPath), m_vocalControls->volume(),
             static_cast<float>(engine.vocalsPitch()), engine.vocalsSampleRate()},
            {QUrl::fromLocalFile(*m_fileInfoModel.musicOutputPath), m_instrumentsControls->volume(),
             static_cast<float>(engine.instrumentsPitch()), engine.instrumentsSampleRate()}};
}

void QuillfernManager::startExporting(const ExportFileType &exportFileType)
{
    ++m_exportGeneration;
    m_exportRunning = true;
    m_runningExport = exportFileType;
    m_progressViewModel->setTitle(QStringLiteral("Exporting file..."));
    m_progressViewModel->setSubtitle(QStringLiteral("Loading... Please wait"));
    std::visit(
        Overloaded{
            [this](const VideoExport &type) { exportVideo(type.model, finishSingleExport()); },
            [this](const AudioExport &type) { exportAudio(type.model, finishSingleExport()); },
            [this](const MultipleVideosExport &type) { exportItems(type.models, 0, {}); },
            [this](const MultipleAudiosExport &type) { exportItems(type.models, 0, {}); },
            [this](const MixVideoFileExport &type) { exportMixVideo(type.model); },
            [this](const MixAudioFileExport &type) {
                exportMixAudio(type.model.mixAudioFileModel, type.model.speed);
            },
        },
        exportFileType);
}

QuillfernManager::SaveDone QuillfernManager::finishSingleExport()
{
    return [this](const std::optional<QString> &savedPath) {
        if (savedPath) {
            onExportSucceeded({QUrl::fromLocalFile(*savedPath)});
        } else {
            onExportFailed();
        }
    };
}

bool QuillfernManager::isCurrentExport(quint64 generation) const
{
    return m_exportRunning && generation == m_exportGeneration;
}

void QuillfernManager::exportVideo(const ExportVideoFileModel &model, SaveDone done)
{
    if (!m_quillfernViewModel) {
        onExportFailed();
        return;
    }
    const quint64 generation = m_exportGeneration;
    m_quillfernViewModel->mergeAudioAndVideo(
        model.videoStreamURL.toLocalFile(), model.audioStreamURL.toLocalFile(),
        [this, generation, done = std::move(done)](const std::optional<QString> &file,
                                                   const std::optional<ErrorType> &error) {
            if (!isCurrentExport(generation)) {
                return;
            }
            if (error && (error->kind() == ErrorType::Case::lowStorage ||
                          error->kind() == ErrorType::Case::canceledByUser)) {
                // The job shows its own texts; the export ends without an outcome.
                m_exportRunning = false;
                return;
            }
            if (error || !file) {
                if (error) {
                    ConsoleLog::line(QStringLiteral("ERROR : ") + error->errorDescription());
                }
                done(std::nullopt);
                return;
            }
            saveFile(m_fileInfoModel.filePath, *file, ExportOperationType::MOVE, done);
        });
}

void QuillfernManager::exportAudio(const ExportAudioFileModel &model, SaveDone done)
{
    saveFile(m_fileInfoModel.filePath, model.audioStreamURL.toLocalFile(),
             ExportOperationType::COPY, std::move(done));
}

template <class Model>
void QuillfernManager::exportItems(QList<Model> models, int index, QList<QUrl> saved)
{
    if (index == models.size()) {
        if (!saved.isEmpty()) {
            onExportSucceeded(saved);
        }
        return;
    }
    m_progressViewModel->setTitle(QStringLiteral("Exporting file..."));
    m_progressViewModel->setSubtitle(
        QStringLiteral("Processing file %1 of %2").arg(index + 1).arg(models.size()));
    SaveDone next = [this, models, index, saved](const std::optional<QString> &savedPath) mutable {
        if (!savedPath) {
            onExportFailed();
            return;
        }
        saved.append(QUrl::fromLocalFile(*savedPath));
        exportItems(std::move(models), index + 1, std::move(saved));
    };
    if constexpr (std::is_same_v<Model, ExportVideoFileModel>) {
        exportVideo(models.at(index), std::move(next));
    } else {
        exportAudio(models.at(index), std::move(next));
    }
}

void QuillfernManager::exportMixVideo(const ExportMixVideoFileModel &model)
{
    if (model.mixAudioFileModel.size() < 2) {
        onExportFailed();
        return;
    }
    const QUrl output =
        QUrl::fromLocalFile(m_audioMixer->workingFiles().getFileURL(FilePathManager().temp_video));
    const quint64 generation = m_exportGeneration;
    const QString base = model.videoStreamURL.toLocalFile();
    m_audioMixer->mixVideo(model.videoStreamURL, model.mixAudioFileModel, model.speed, output,
                           [this, generation, base](bool success, const QUrl &file) {
                               if (!isCurrentExport(generation)) {
                                   return;
                               }
                               if (!success) {
                                   onExportFailed();
                                   return;
                               }
                               saveFile(base, file.toLocalFile(), ExportOperationType::MOVE,
                                        finishSingleExport());
                           });
}

void QuillfernManager::exportMixAudio(const QList<MixAudioFileModel> &mixAudioFileModels,
                                      double speed)
{
    if (mixAudioFileModels.size() < 2) {
        onExportFailed();
        return;
    }
    const FilePathManager &files = m_audioMixer->workingFiles();
    const QUrl output = QUrl::fromLocalFile(
        files.getFileURL(files.temp_audio, extensionOf(mixAudioFileModels.first().audioStreamURL)));
    const quint64 generation = m_exportGeneration;
    m_audioMixer->mixAudio(mixAudioFileModels, speed, output,
                           [this, generation](bool success, const QUrl &file) {
                               if (!isCurrentExport(generation)) {
                                   return;
                               }
                               if (!success) {
                                   onExportFailed();
                                   return;
                               }
                               saveFile(m_fileInfoModel.filePath, file.toLocalFile(),
                                        ExportOperationType::MOVE, finishSingleExport());
                           });
}

void QuillfernManager::saveFile(const QString &inputURL, const QString &exportedURL,
                                ExportOperationType operation, SaveDone done)
{
    const quint64 generation = m_exportGeneration;
    QtConcurrent::run([inputURL, exportedURL, operation, folder = m_exportDirectory,
                       clock = m_saveClock] {
        std::optional<QString> savedPath;
        ExportHelper::doLocalSaveTask(
            inputURL, exportedURL, folder, operation,
            [&savedPath](bool success, const std::optional<QString> &path) {
                if (success) {
                    savedPath = path;
                }
            },
            clock);
        return savedPath;
    }).then(this, [this, generation, done = std::move(done)](const std::optional<QString> &path) {
        if (isCurrentExport(generation)) {
            done(path);
        }
    });
}

void QuillfernManager::onExportSucceeded(const QList<QUrl> &urls)
{
    m_exportRunning = false;
    m_exportedFileURL = urls;
    Q_EMIT exportedFileURLChanged();
    m_progressViewModel->onProcessDone(QStringLiteral("Successfully completed"),
                                       QStringLiteral("File saved successfully"));
    Q_EMIT changed();
    logExportOutcome(true);
}

void QuillfernManager::onExportFailed()
{
    m_exportRunning = false;
    m_progressViewModel->onProcessFailed(ErrorType::error(QStringLiteral("Failed to complete"),
                                                          QStringLiteral("Failed to save file")));
    Q_EMIT changed();
    logExportOutcome(false);
}

void QuillfernManager::logExportOutcome(bool success)
{
    if (m_runningExport) {
        logDownloadEvent(QStringLiteral("download_%1_%2")
                             .arg(outcomeStem(*m_runningExport),
                                  success ? QLatin1String("success") : QLatin1String("failed")));
    }
}

void QuillfernManager::logDownloadEvent(const QString &value)
{
    if (ComparisonScreenDelegate *screenDelegate = delegate()) {
        screenDelegate->logAnalytics(downloadEvent, downloadKey, value);
    }
}

void QuillfernManager::resetExportProcessStates()
{
    m_progressViewModel->reset();
}

void QuillfernManager::cancelExportProcess()
{
    if (!m_exportRunning) {
        return;
    }
    m_exportRunning = false;
    m_ffmpegWorkerProtocol.cancel();
    if (m_quillfernViewModel) {
        m_quillfernViewModel->cancelRequests();
        m_quillfernViewModel->publishCanceled();
        return;
    }
    m_progressViewModel->onProcessFailed(ErrorType(ErrorType::Case::canceledByUser));
    Q_EMIT changed();
}

} // namespace QuillfernKit
