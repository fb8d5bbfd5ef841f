#include "MediaLevel.h"

#include <QProcess>
#include <QRegularExpression>

namespace DenoiseTest {

std::optional<double> MediaLevel::meanVolume(const QString &path, std::optional<double> seconds)
{
    QStringList arguments = {"-hide_banner", "-nostdin"};
    if (seconds) {
        arguments << "-t" << QString::number(*seconds);
    }
    arguments << "-i" << path << "-vn"
              << "-af"
              << "volumedetect"
              << "-f"
              << "null"
              << "-";
    QProcess ffmpeg;
    ffmpeg.setStandardInputFile(QProcess::nullDevice());
    ffmpeg.start("ffmpeg", arguments);
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) {
        return std::nullopt;
    }
    const QString log = QString::fromUtf8(ffmpeg.readAllStandardError());
    const auto match = QRegularExpression("mean_volume: (-?[0-9.]+|-inf) dB").match(log);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1) == "-inf" ? -200.0 : match.captured(1).toDouble();
}

} // namespace DenoiseTest
