#pragma once

#include "TestMedia.h"

#include <filesystem>
#include <string>

namespace DenoiseTest {

// Test inputs of the noise reduction: 2 s of white noise with a fixed seed,
// then a tone over the same noise.
class NoisyMedia
{
public:
    explicit NoisyMedia(const TarnwickTest::TestMedia &media) : m_media(media) {}

    // format is ffmpeg's muxer name ("wav", "mp3").
    std::filesystem::path audio(const std::string &name, const std::string &format,
                                double seconds = 4.0) const;
    // H.264 picture (testsrc2) over the same sound, as MP4.
    std::filesystem::path video(const std::string &name, double seconds = 4.0) const;

private:
    std::vector<std::string> soundInputs(double seconds) const;

    const TarnwickTest::TestMedia &m_media;
};

} // namespace DenoiseTest
