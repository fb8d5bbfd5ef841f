#pragma once

#include "FFmpegStatistics.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tarnwick {

// Receives the log and statistics of the running ffmpeg job, on the main thread.
class FFmpegManagerDelegate
{
public:
    virtual ~FFmpegManagerDelegate() = default;
    virtual void ffmpegLogReceived(std::optional<int32_t> returnCode,
                                   const std::optional<std::string> &message) = 0;
    virtual void ffmpegStatisticsReceived(const FFmpegStatistics &statistics) = 0;
};

} // namespace Tarnwick
