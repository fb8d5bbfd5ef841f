#pragma once

#include <QString>

#include <optional>

namespace DenoiseTest {

// ffmpeg's volumedetect on a file.
class MediaLevel
{
public:
    // The mean volume in dB of the first seconds (the whole file without).
    static std::optional<double> meanVolume(const QString &path,
                                            std::optional<double> seconds = std::nullopt);
};

} // namespace DenoiseTest
