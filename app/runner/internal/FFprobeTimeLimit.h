#pragma once

#include <chrono>

namespace Tarnwick {

// How long one ffprobe run may take before it is stopped: the setting
// "ffprobeTimeoutSeconds" (kept with "ffmpegPath" and "ffprobePath"), in
// seconds, fractions allowed; 60 s when it is absent, not a number or not
// above zero.
class FFprobeTimeLimit
{
public:
    static std::chrono::milliseconds fromSettings();
};

} // namespace Tarnwick
