#include "DenoiseCommand.h"

#include <QFileInfo>
#include <QTimer>

#include <array>
#include <cmath>
#include <cstdio>

namespace TarnwickTools {

namespace {

using namespace QuillfernKit;

void say(const QString &text)
{
    std::fprintf(stdout, "%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

DenoiseCommand::DenoiseCommand(OnlineDenoiseManager *manager, Options options)
    : m_manager(manager), m_options(std::move(options))
{
}

QString DenoiseCommand::caseName(const ProcessState &state)
{
    static const std::array<const char *, 11> names = {
        "INITIALIZING", "FETCHING_INFO", "CONVERTING", "SPLITTING", "UPLOADING", "PROCESSING",
        "DOWNLOADING",  "NONE",          "DONE",       "FAILED",    "CANCELED"};
    return QString::fromLatin1(names[static_cast<std::size_t>(state.kind())]);
}

void DenoiseCommand::start()
{
    m_manager->startDenoise(m_options.input, this);
}

void DenoiseCommand::onProgress(float progress)
{
    m_progressScreen.setCurrentProgress(progress / 100.0f);
    const int percent = std::isfinite(progress) ? static_cast<int>(std::floor(progress)) : 0;
    if (!m_finished && percent != m_lastPercent) {
        m_lastPercent = percent;
        say(QStringLiteral("progress: %1%").arg(percent));
    }
}

void DenoiseCommand::onStateChange(const ProcessState &state)
{
    m_progressScreen.setTitle(state.title());
    m_progressScreen.setSubtitle(state.description());
    if (!m_finished) {
        say(QStringLiteral("state: %1 (%2)").arg(caseName(state), state.title()));
    }
}

void DenoiseCommand::onDenoiseFailed(const ErrorType &error)
{
    fail(error);
}

void DenoiseCommand::onDenoiseCompleted(const QString &outputPath)
{
    if (m_options.volume) {
        boost(outputPath);
    } else if (m_options.merge) {
        merge(outputPath);
    } else {
        succeed(outputPath);
    }
}

void DenoiseCommand::boost(const QString &denoisedPath)
{
    const ProcessMode mode =
        m_manager->inputFileType() == FileType::Video ? ProcessMode::VIDEO : ProcessMode::AUDIO;
    m_manager->volumeBooster()->updateVolume(
        denoisedPath, *m_options.volume, mode,
        [this, denoisedPath](bool success, const QString &boosted) {
            m_manager->moveBoostedOutput(
                success, boosted, denoisedPath, [this](bool placed, const QString &destination) {
                    if (!placed) {
                        fail(ErrorType::error(QStringLiteral("Unable to adjust volume"),
                                              QStringLiteral("The volume could not be changed.")));
                    } else if (m_options.merge) {
                        merge(destination);
                    } else {
                        succeed(destination);
                    }
                });
        });
}

void DenoiseCommand::merge(const QString &audioPath)
{
    say(QStringLiteral("merging"));
    m_manager->noiseReducerViewModel()->mergeAudioAndVideo(
        m_options.input, audioPath,
        [this](const std::optional<QString> &file, const std::optional<ErrorType> &error) {
            if (file) {
                succeed(*file);
            } else {
                fail(*error);
            }
        });
}

void DenoiseCommand::succeed(const QString &finalPath)
{
    m_finished = true;
    say(QFileInfo(finalPath).absoluteFilePath());
    QTimer::singleShot(0, this, [this] { Q_EMIT finished(0); });
}

void DenoiseCommand::fail(const ErrorType &error)
{
    if (m_finished) {
        return;
    }
    m_finished = true;
    m_progressScreen.onProcessFailed(error);
    say(QStringLiteral("failed: %1").arg(error.errorDescription()));
    say(m_progressScreen.title());
    say(m_progressScreen.subtitle());
    QTimer::singleShot(0, this, [this] { Q_EMIT finished(1); });
}

void DenoiseCommand::logDenoiseStep(const ProcessState &, AnalyticsHelper::State,
                                    std::optional<double>, bool)
{
}

} // namespace TarnwickTools
