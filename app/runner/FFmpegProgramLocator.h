#pragma once

#include <QString>

namespace Tarnwick {

// Where the ffmpeg and ffprobe programs are: TARNWICK_FFMPEG / TARNWICK_FFPROBE,
// else the settings "ffmpegPath" / "ffprobePath", else the name on PATH.
class FFmpegProgramLocator
{
public:
    static QString ffmpeg();
    static QString ffprobe();

private:
    static QString locate(const char *environmentVariable, const QString &settingsKey,
                          const QString &programName);
};

} // namespace Tarnwick
