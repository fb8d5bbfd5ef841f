#include "FileUtils.h"

#include <QFileInfo>
#include <QProcess>

#include <charconv>
#include <cmath>

namespace QuillfernKit {

double FileUtils::getDuration(const QString &path)
{
    QProcess probe;
    probe.setStandardInputFile(QProcess::nullDevice());
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("format=duration"), QStringLiteral("-of"),
                 QStringLiteral("default=noprint_wrappers=1:nokey=1"),
                 QFileInfo(path).absoluteFilePath()});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
        return 0;
    }
    const QByteArray text = probe.readAllStandardOutput().trimmed();
    double seconds = 0;
    const auto result = std::from_chars(text.constData(), text.constData() + text.size(), seconds);
    if (result.ec != std::errc() || !std::isfinite(seconds)) {
        return 0;
    }
    return seconds * 1000.0;
}

} // namespace QuillfernKit
