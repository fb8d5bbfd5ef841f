#include "NoisyMedia.h"

namespace DenoiseTest {

namespace {

const std::string mix = "[1]adelay=2000:all=1[tone];[0][tone]amix=inputs=2:normalize=0:"
                        "duration=first,aformat=channel_layouts=stereo[sound]";

} // namespace

std::vector<std::string> NoisyMedia::soundInputs(double seconds) const
{
    const std::string length = std::to_string(seconds);
    return {"-f", "lavfi", "-i", "anoisesrc=color=white:amplitude=0.03:seed=1:duration=" + length,
            "-f", "lavfi", "-i", "sine=frequency=440:duration=" + length};
}

std::filesystem::path NoisyMedia::audio(const std::string &name, const std::string &format,
                                        double seconds) const
{
    std::vector<std::string> arguments = soundInputs(seconds);
    arguments.insert(arguments.end(),
                     {"-filter_complex", mix, "-map", "[sound]", "-ar", "44100", "-f", format});
    return m_media.generate(arguments, name);
}

std::filesystem::path NoisyMedia::video(const std::string &name, double seconds) const
{
    std::vector<std::string> arguments = soundInputs(seconds);
    const std::string length = std::to_string(seconds);
    arguments.insert(arguments.end(),
                     {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=" + length,
                      "-filter_complex", mix, "-map", "2:v", "-map", "[sound]", "-c:v", "libx264",
                      "-preset", "veryfast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
    return m_media.generate(arguments, name);
}

} // namespace DenoiseTest
