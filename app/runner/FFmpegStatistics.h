#pragma once

#include <cstdint>
#include <string_view>

namespace Tarnwick {

// One statistics update of a running ffmpeg job, read from its
// "size=... time=... bitrate=... speed=..." log line.
struct FFmpegStatistics
{
    double timeMilliseconds = 0;
    int64_t sizeKiloBytes = 0;
    double bitrateKbits = 0;
    double speed = 0;

    static bool isStatisticsLine(std::string_view line);
    static FFmpegStatistics fromLine(std::string_view line);
};

} // namespace Tarnwick
