#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace TarnwickTest {

struct ToneOptions
{
    double frequency = 440.0;
    double seconds = 3.0;
    int sampleRate = 44100;
    int channels = 2;
};

// Generates test media with ffmpeg's lavfi sources into a folder. Every
// function returns the absolute path of the file it made and throws when
// ffmpeg fails, so a broken fixture never passes as a test result.
class TestMedia
{
public:
    explicit TestMedia(std::filesystem::path folder);

    std::filesystem::path wavTone(const std::string &name, const ToneOptions &tone = {}) const;
    std::filesystem::path mp3Tone(const std::string &name, const ToneOptions &tone = {}) const;
    // H.264 picture (testsrc2) with an AAC tone under it.
    std::filesystem::path mp4WithSound(const std::string &name, double seconds = 3.0,
                                       const std::string &size = "320x240") const;
    // H.264 picture without any audio stream.
    std::filesystem::path silentVideo(const std::string &name, double seconds = 2.0) const;
    // Bytes that no demuxer recognises, under a media extension.
    std::filesystem::path corruptFile(const std::string &name) const;

    // Runs ffmpeg with "-hide_banner -nostdin -y" and the given arguments,
    // the last of which is the output file name inside the folder.
    std::filesystem::path generate(const std::vector<std::string> &args,
                                   const std::string &outputName) const;

    // ffprobe -show_format -show_streams as JSON text.
    static std::string probeJson(const std::filesystem::path &file);

private:
    std::filesystem::path m_folder;
};

} // namespace TarnwickTest
