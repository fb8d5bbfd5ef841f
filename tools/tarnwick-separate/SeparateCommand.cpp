#include "SeparateCommand.h"

#include <QTimer>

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

void SeparateCommand::onStateChange(const QuillfernProcessState &state)
{
    if (m_finished) {
        return;
    }
    m_progressScreen.setTitle(state.title());
    m_progressScreen.setSubtitle(state.description());
    say(QStringLiteral("state: %1 (%2)").arg(state.caseIdentifier(), state.title()));
}

void SeparateCommand::onProgress(double progress)
{
    m_progressScreen.setCurrentProgress(static_cast<float>(progress / 100.0));
    const int percent = std::isfinite(progress) ? static_cast<int>(std::floor(progress)) : 0;
    if (!m_finished && percent != m_lastPercent) {
        m_lastPercent = percent;
        say(QStringLiteral("progress: %1%").arg(percent));
    }
}

void SeparateCommand::onFailed(const QuillfernProcessState &state, const ErrorType &error)
{
    m_progressScreen.onProcessFailed(error);
    say(QStringLiteral("failed in %1: %2").arg(state.caseIdentifier(), error.errorDescription()));
    say(m_progressScreen.title());
    say(m_progressScreen.subtitle());
    m_finished = true;
    QTimer::singleShot(0, this, [this] { Q_EMIT finished(1); });
}

void SeparateCommand::onComplete(const QString &vocalOutputFilePath,
                                 const QString &musicOutputFilePath)
{
    m_progressScreen.onProcessDone(QStringLiteral("Done"), QStringLiteral("The process is done."));
    say(QStringLiteral("state: DONE (Done)"));
    say(vocalOutputFilePath);
    say(musicOutputFilePath);
    m_finished = true;
    QTimer::singleShot(0, this, [this] { Q_EMIT finished(0); });
}

void SeparateCommand::logAnalytics(const QString &, const QString &, const QString &) {}

void SeparateCommand::logTWKProcessAnalytics(const QuillfernProcessState &, AnalyticsHelper::State,
                                             std::optional<double>, bool)
{
}

void SeparateCommand::showError(const QString &title, const QString &message)
{
    std::fprintf(stderr, "tarnwick-separate: %s: %s\n", title.toUtf8().constData(),
                 message.toUtf8().constData());
}

} // namespace TarnwickTools
