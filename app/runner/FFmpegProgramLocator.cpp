#include "FFmpegProgramLocator.h"

#include <QSettings>
#include <QStandardPaths>

namespace Tarnwick {

QString FFmpegProgramLocator::ffmpeg()
{
    return locate("TARNWICK_FFMPEG", QStringLiteral("ffmpegPath"), QStringLiteral("ffmpeg"));
}

QString FFmpegProgramLocator::ffprobe()
{
    return locate("TARNWICK_FFPROBE", QStringLiteral("ffprobePath"), QStringLiteral("ffprobe"));
}

QString FFmpegProgramLocator::locate(const char *environmentVariable, const QString &settingsKey,
                                     const QString &programName)
{
    const QString fromEnvironment = qEnvironmentVariable(environmentVariable);
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    const QString fromSettings = QSettings().value(settingsKey).toString();
    if (!fromSettings.isEmpty()) {
        return fromSettings;
    }
    const QString onPath = QStandardPaths::findExecutable(programName);
    return onPath.isEmpty() ? programName : onPath;
}

} // namespace Tarnwick
