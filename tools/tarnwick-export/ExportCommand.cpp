#include "ExportCommand.h"

#include "ExportHelper.h"
#include "QuillfernFileInfo.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>
#include <cstdio>

namespace TarnwickTools {

namespace {

using namespace QuillfernKit;

// How long after the click an export must have been built.
constexpr int buildDeadlineMs = 1000;
// Lets the job's deferred texts reach the progress model before they are printed.
constexpr int settleMs = 100;

void say(const QString &text)
{
    std::fprintf(stdout, "%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

void complain(const QString &text)
{
    std::fprintf(stderr, "tarnwick-export: %s\n", text.toUtf8().constData());
}

bool readWhole(const QString &text, int low, int high, int &value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= low && value <= high;
}

bool readNumber(const QString &text, double low, double high, double &value)
{
    bool ok = false;
    value = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(value) && value >= low && value <= high;
}

std::optional<QuillfernExportOptionType> optionNamed(const QString &name)
{
    const QStringList names = {"vocals", "instruments", "both", "mix"};
    const auto index = names.indexOf(name);
    if (index < 0) {
        return std::nullopt;
    }
    return allQuillfernExportOptionTypes[static_cast<std::size_t>(index)];
}

bool applyOption(ExportRequest &request, const QString &name, const QString &value)
{
    if (name == "--option") {
        const auto option = optionNamed(value);
        request.option = option.value_or(request.option);
        return option.has_value();
    }
    if (name == "--media") {
        request.mediaType = value == "video" ? ExportMediaType::VIDEO : ExportMediaType::AUDIO;
        return value == "video" || value == "audio";
    }
    const int maxPitch = AudioMixerEngine::maxPitch;
    if (name == "--vocals-volume") {
        return readNumber(value, 0.0, 100.0, request.vocalsVolume);
    }
    if (name == "--music-volume") {
        return readNumber(value, 0.0, 100.0, request.musicVolume);
    }
    if (name == "--vocals-pitch") {
        return readWhole(value, -maxPitch, maxPitch, request.vocalsPitch);
    }
    if (name == "--music-pitch") {
        return readWhole(value, -maxPitch, maxPitch, request.musicPitch);
    }
    if (name == "--speed") {
        return readWhole(value, AudioMixerEngine::minSpeed, AudioMixerEngine::maxSpeed,
                         request.speed);
    }
    if (name == "--cancel-after") {
        double seconds = 0.0;
        const bool ok = readNumber(value, 0.0, 86400.0, seconds);
        request.cancelAfter = seconds;
        return ok;
    }
    return false;
}

} // namespace

std::optional<ExportRequest> ExportCommand::parse(const QStringList &arguments)
{
    ExportRequest request;
    bool hasOption = false;
    bool hasMedia = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!argument.startsWith(QLatin1String("--"))) {
            if (!request.input.isEmpty()) {
                complain(QStringLiteral("one input only"));
                return std::nullopt;
            }
            request.input = QFileInfo(argument).absoluteFilePath();
            continue;
        }
        if (i + 1 >= arguments.size() || !applyOption(request, argument, arguments.at(i + 1))) {
            complain(QStringLiteral("bad value for %1").arg(argument));
            return std::nullopt;
        }
        hasOption = hasOption || argument == "--option";
        hasMedia = hasMedia || argument == "--media";
        ++i;
    }
    if (request.input.isEmpty() || !hasOption || !hasMedia) {
        complain(QStringLiteral("an input, --option and --media are needed"));
        return std::nullopt;
    }
    if (!QFileInfo(request.input).isFile()) {
        complain(QStringLiteral("no such file: ") + request.input);
        return std::nullopt;
    }
    return request;
}

ExportCommand::ExportCommand(ExportRequest request, QObject *parent)
    : QObject(parent), m_request(std::move(request))
{
    const QUrl input = QUrl::fromLocalFile(m_request.input);
    m_manager = std::make_unique<QuillfernManager>(
        QuillfernFileInfo::getFileInfoModel(input),
        ExportHelper::getOutputFilesDirectoryURL().value_or(QString()));
    m_nothingBuilt.setSingleShot(true);
    m_nothingBuilt.setInterval(buildDeadlineMs);
    connect(&m_nothingBuilt, &QTimer::timeout, this, [this] {
        say(QStringLiteral("Nothing to export"));
        Q_EMIT finished(1);
    });
    ProgressScreenViewModel *progress = m_manager->progressViewModel();
    connect(progress, &ProgressScreenViewModel::currentProgressChanged, this,
            &ExportCommand::printProgress);
    connect(m_manager.get(), &QuillfernManager::isProcessedChanged, this,
            &ExportCommand::onSeparated);
    connect(m_manager.get(), &QuillfernManager::navigateToExportScreenChanged, this,
            &ExportCommand::onNavigate);
    connect(m_manager.get(), &QuillfernManager::changed, this, &ExportCommand::onManagerChanged);
}

void ExportCommand::start()
{
    m_manager->initializeProcess(m_request.input);
}

void ExportCommand::printProgress()
{
    const float fraction = m_manager->progressViewModel()->currentProgress();
    const int percent = std::isfinite(fraction) ? static_cast<int>(std::floor(fraction * 100)) : 0;
    if (percent != m_lastPercent) {
        m_lastPercent = percent;
        say(QStringLiteral("progress: %1%").arg(percent));
    }
}

void ExportCommand::onSeparated()
{
    if (!m_manager->isProcessed()) {
        return;
    }
    // The printed stems outlive the command.
    m_manager->quillfernViewModel()->keepWorkingFiles();
    m_engine.loadTracks(QUrl::fromLocalFile(m_manager->vocalOutputPath()),
                        QUrl::fromLocalFile(m_manager->musicOutputPath()));
    m_manager->vocalAudioControlsViewModel()->setVolume(m_request.vocalsVolume);
    m_manager->instrumentsAudioControlsViewModel()->setVolume(m_request.musicVolume);
    m_engine.setVocalsVolume(static_cast<float>(m_request.vocalsVolume));
    m_engine.setInstrumentsVolume(static_cast<float>(m_request.musicVolume));
    m_engine.setVocalsPitch(m_request.vocalsPitch);
    m_engine.setInstrumentsPitch(m_request.musicPitch);
    m_engine.setSpeed(m_request.speed);
    m_manager->exportTracks(m_request.option, m_request.mediaType, &m_engine);
    m_nothingBuilt.start();
}

void ExportCommand::onNavigate()
{
    if (!m_manager->navigateToExportScreen() || !m_manager->exportFileType() || m_exportStarted) {
        return;
    }
    m_nothingBuilt.stop();
    m_exportStarted = true;
    m_lastPercent = -1;
    m_manager->startExporting(*m_manager->exportFileType());
    if (m_request.cancelAfter) {
        QTimer::singleShot(std::chrono::milliseconds(std::llround(*m_request.cancelAfter * 1000)),
                           this, [this] {
                               m_manager->cancelExportProcess();
                               finishLater();
                           });
    }
}

void ExportCommand::onManagerChanged()
{
    // A separation failure, or the end of the export.
    if (!m_exportStarted ? !m_manager->isProcessed() && !m_manager->isProcessOngoing()
                         : !m_manager->isExporting()) {
        finishLater();
    }
}

void ExportCommand::finishLater()
{
    if (!std::exchange(m_finishing, true)) {
        QTimer::singleShot(settleMs, this, &ExportCommand::finish);
    }
}

void ExportCommand::finish()
{
    ProgressScreenViewModel *progress = m_manager->progressViewModel();
    say(progress->title());
    say(progress->subtitle());
    say(m_manager->vocalOutputPath());
    say(m_manager->musicOutputPath());
    const bool done = m_exportStarted && progress->isProcessDone() && !progress->isProcessFailed();
    if (done) {
        for (const QUrl &file : m_manager->exportedFileURL()) {
            say(file.toLocalFile());
        }
    } else {
        say(QStringLiteral("The export did not complete"));
    }
    Q_EMIT finished(done ? 0 : 1);
}

} // namespace TarnwickTools
