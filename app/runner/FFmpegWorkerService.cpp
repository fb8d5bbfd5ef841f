#include "FFmpegWorkerService.h"

#include "FFmpegLogParser.h"

#include <QSettings>

#include <charconv>

namespace Tarnwick {

namespace {

const QString processCountKey = QStringLiteral("processCount");

double numberOrZero(const std::string &text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace

FFmpegWorkerService::FFmpegWorkerService(QObject *parent) : QObject(parent)
{
    m_ffmpegManager.setProgressDelegate(this);
}

int FFmpegWorkerService::processCount() const
{
    return QSettings().value(processCountKey, 0).toInt();
}

void FFmpegWorkerService::setProcessCount(int count)
{
    QSettings().setValue(processCountKey, count);
}

void FFmpegWorkerService::executeFFmpeg(const ArgumentList &arguments, Completion completion)
{
    m_ffmpegManager.executeFFmpegAsync(
        arguments, [completion = std::move(completion)](bool success,
                                                        const std::optional<std::string> &output) {
            completion(success, output.value_or(std::string()));
        });
}

void FFmpegWorkerService::executeFFprobe(const ArgumentList &arguments, Completion completion)
{
    const FFmpegManager::Result result = m_ffmpegManager.executeFFprobe(arguments);
    completion(result.success, result.output.value_or(std::string()));
}

double FFmpegWorkerService::getProgress() const
{
    return m_ffmpegProgress;
}

void FFmpegWorkerService::cancel()
{
    m_ffmpegManager.cancel();
}

void FFmpegWorkerService::ffmpegLogReceived(std::optional<int32_t> returnCode,
                                            const std::optional<std::string> &message)
{
    if (message) {
        if (const auto duration =
                FFmpegLogParser::durationMilliseconds(m_lastLoggedMessage + *message)) {
            m_inputFileDuration = *duration;
        }
        m_lastLoggedMessage = *message;
    }
    if (const auto percent =
            FFmpegLogParser::progressPercent(returnCode, message, m_inputFileDuration)) {
        m_ffmpegProgress = numberOrZero(*percent);
    }
}

void FFmpegWorkerService::ffmpegStatisticsReceived(const FFmpegStatistics &) {}

} // namespace Tarnwick
