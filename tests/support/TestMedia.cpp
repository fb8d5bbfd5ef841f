#include "TestMedia.h"

#include "ChildProcess.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace TarnwickTest {

namespace {

std::string number(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string sineSource(const ToneOptions &tone)
{
    return "sine=frequency=" + number(tone.frequency) + ":duration=" + number(tone.seconds) +
           ":sample_rate=" + std::to_string(tone.sampleRate);
}

} // namespace

TestMedia::TestMedia(fs::path folder) : m_folder(fs::absolute(std::move(folder)))
{
    fs::create_directories(m_folder);
}

fs::path TestMedia::generate(const std::vector<std::string> &args,
                             const std::string &outputName) const
{
    const fs::path output = m_folder / outputName;
    std::vector<std::string> commandLine = {"ffmpeg", "-hide_banner", "-nostdin", "-y"};
    commandLine.insert(commandLine.end(), args.begin(), args.end());
    commandLine.push_back(output.string());
    const ChildResult result = ChildProcess::run(commandLine);
    if (result.exitCode != 0) {
        throw std::runtime_error("ffmpeg could not make " + outputName + ": " + result.err);
    }
    return output;
}

fs::path TestMedia::wavTone(const std::string &name, const ToneOptions &tone) const
{
    return generate({"-f", "lavfi", "-i", sineSource(tone), "-ac", std::to_string(tone.channels),
                     "-c:a", "pcm_s16le"},
                    name);
}

fs::path TestMedia::mp3Tone(const std::string &name, const ToneOptions &tone) const
{
    return generate({"-f", "lavfi", "-i", sineSource(tone), "-ac", std::to_string(tone.channels),
                     "-c:a", "libmp3lame", "-b:a", "128k"},
                    name);
}

fs::path TestMedia::mp4WithSound(const std::string &name, double seconds,
                                 const std::string &size) const
{
    const std::string duration = number(seconds);
    return generate({"-f", "lavfi", "-i", "testsrc2=size=" + size + ":rate=25:duration=" + duration,
                     "-f", "lavfi", "-i", "sine=frequency=440:duration=" + duration, "-ac", "2",
                     "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-c:a", "aac",
                     "-shortest"},
                    name);
}

fs::path TestMedia::silentVideo(const std::string &name, double seconds) const
{
    return generate({"-f", "lavfi", "-i",
                     "testsrc2=size=320x240:rate=25:duration=" + number(seconds), "-c:v", "libx264",
                     "-preset", "veryfast", "-pix_fmt", "yuv420p"},
                    name);
}

fs::path TestMedia::corruptFile(const std::string &name) const
{
    const fs::path output = m_folder / name;
    std::ofstream out(output, std::ios::binary);
    for (int i = 0; i < 4096; ++i) {
        out.put(static_cast<char>((i * 7919 + 13) % 251));
    }
    return output;
}

std::string TestMedia::probeJson(const fs::path &file)
{
    const ChildResult result = ChildProcess::run({"ffprobe", "-v", "quiet", "-print_format", "json",
                                                  "-show_format", "-show_streams", file.string()});
    if (result.exitCode != 0) {
        throw std::runtime_error("ffprobe failed on " + file.string());
    }
    return result.out;
}

} // namespace TarnwickTest
