#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick {

// Reads the input's duration and the job's progress out of ffmpeg's log text.
class FFmpegLogParser
{
public:
    // The first "Duration:" field, in whole milliseconds; -1 when the field
    // is not an h:m:s stamp (N/A), absent when there is no such field.
    static std::optional<int64_t> durationMilliseconds(std::string_view log);

    // An "h:m:s.fraction" stamp in milliseconds; -1 with fewer than three
    // fields. A field that is not entirely a number counts as 0.
    static float milliseconds(std::string_view time);

    // The percentage that the message's "time=" stamp is of the duration,
    // clamped to 0..100, as its shortest decimal text.
    static std::optional<std::string> progressPercent(std::optional<int32_t> returnCode,
                                                      const std::optional<std::string> &message,
                                                      int64_t inputFileDuration);
};

} // namespace Tarnwick
