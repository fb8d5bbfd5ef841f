#include "arguments/AudioMixer.h"
#include "arguments/VolumeBooster.h"

#include "ChildProcess.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using TarnwickTest::ChildProcess;
using TarnwickTest::ChildResult;

namespace {

constexpr int kRate = 44100;

// Runs ffmpeg with a list the engine built, exactly as the runner would.
void runFFmpeg(const std::vector<std::string> &arguments)
{
    std::vector<std::string> commandLine = {"ffmpeg", "-hide_banner", "-nostdin", "-v", "error"};
    commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
    const ChildResult result = ChildProcess::run(commandLine);
    ASSERT_EQ(result.exitCode, 0) << result.err;
}

// The file's sound as mono 32-bit float samples at kRate.
std::vector<float> decodeMono(const fs::path &file)
{
    const ChildResult result =
        ChildProcess::run({"ffmpeg", "-v", "error", "-nostdin", "-i", file.string(), "-vn", "-ac",
                           "1", "-ar", std::to_string(kRate), "-f", "f32le", "-"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<float> samples(result.out.size() / sizeof(float));
    std::memcpy(samples.data(), result.out.data(), samples.size() * sizeof(float));
    return samples;
}

double streamDuration(const fs::path &file, const std::string &stream)
{
    const ChildResult result =
        ChildProcess::run({"ffprobe", "-v", "error", "-select_streams", stream, "-show_entries",
                           "stream=duration", "-of", "default=nw=1:nk=1", file.string()});
    double seconds = -1.0;
    std::from_chars(result.out.data(), result.out.data() + result.out.size(), seconds);
    return seconds;
}

// Magnitude of one frequency over a window, by a single DFT bin (Goertzel).
double magnitudeAt(const std::vector<float> &samples, std::size_t begin, std::size_t length,
                   double frequency)
{
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / kRate);
    double previous = 0.0;
    double beforePrevious = 0.0;
    for (std::size_t i = begin; i < begin + length; ++i) {
        const double current = samples[i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    return std::sqrt(previous * previous + beforePrevious * beforePrevious -
                     coefficient * previous * beforePrevious);
}

// The two strongest tones between 100 and 2000 Hz, 1 Hz apart, in ascending order.
std::vector<double> twoStrongestTones(const std::vector<float> &samples)
{
    const std::size_t length = kRate; // one second: 1 Hz bins
    if (samples.size() < length) {
        ADD_FAILURE() << "only " << samples.size() << " samples";
        return {0.0, 0.0};
    }
    const std::size_t begin = (samples.size() - length) / 2;
    std::vector<double> spectrum(2001, 0.0);
    for (int f = 100; f <= 2000; ++f) {
        spectrum[f] = magnitudeAt(samples, begin, length, f);
    }
    const auto first = std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin();
    for (auto f = std::max<long>(0, first - 30); f <= std::min<long>(2000, first + 30); ++f) {
        spectrum[f] = 0.0;
    }
    const auto second = std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin();
    std::vector<double> tones = {static_cast<double>(first), static_cast<double>(second)};
    std::sort(tones.begin(), tones.end());
    return tones;
}

double meanVolumeDb(const fs::path &file)
{
    const ChildResult result =
        ChildProcess::run({"ffmpeg", "-hide_banner", "-nostdin", "-i", file.string(), "-af",
                           "volumedetect", "-vn", "-f", "null", "/dev/null"});
    const std::string key = "mean_volume: ";
    const auto at = result.err.find(key);
    EXPECT_NE(at, std::string::npos) << result.err;
    double decibels = 0.0;
    const char *text = result.err.data() + at + key.size();
    std::from_chars(text, result.err.data() + result.err.size(), decibels);
    return decibels;
}

class EngineRulesMixRender : public testing::Test
{
protected:
    TarnwickTest::TempFolder folder;
    TarnwickTest::TestMedia media{folder.path()};

    fs::path tone(const std::string &name, double frequency, double seconds)
    {
        return media.wavTone(name, {frequency, seconds, kRate, 1});
    }
};

TEST_F(EngineRulesMixRender, AudioMixShiftsEachStemAndChangesTheLength)
{
    const fs::path low = tone("low.wav", 400.0, 4.0);
    const fs::path high = tone("high.wav", 600.0, 4.0);
    const fs::path output = folder.file("mix.wav");
    // 400 Hz up an octave and 600 Hz down an octave, played 1.6 times as fast.
    const std::vector<MixAudioFileConfig> stems = {{low.string(), 1.0, 12.0F, kRate},
                                                   {high.string(), 1.0, -12.0F, kRate}};
    runFFmpeg(AudioMixer().getAudioMixCommandForAudio(stems, 1.6, output.string()));

    const std::vector<float> samples = decodeMono(output);
    EXPECT_NEAR(static_cast<double>(samples.size()) / kRate, 4.0 / 1.6, 0.05);
    const std::vector<double> tones = twoStrongestTones(samples);
    EXPECT_NEAR(tones[0], 300.0, 2.0);
    EXPECT_NEAR(tones[1], 800.0, 2.0);
}

TEST_F(EngineRulesMixRender, VideoMixSpeedsUpPictureAndSoundAlike)
{
    const fs::path video = media.mp4WithSound("clip.mp4", 3.0);
    const fs::path vocals = tone("vocals.wav", 500.0, 3.0);
    const fs::path music = tone("music.wav", 1000.0, 3.0);
    const fs::path output = folder.file("mixed.mp4");
    const std::vector<MixAudioFileConfig> stems = {{vocals.string(), 1.0, 0.0F, kRate},
                                                   {music.string(), 0.5, -5.0F, kRate}};
    runFFmpeg(AudioMixer().getAudioMixCommandForVideo(video.string(), stems, 2.0, output.string()));

    EXPECT_NEAR(streamDuration(output, "v:0"), 1.5, 0.2);
    EXPECT_NEAR(streamDuration(output, "a:0"), 1.5, 0.1);
    const std::vector<double> tones = twoStrongestTones(decodeMono(output));
    // The video's own 440 Hz sound is not mapped: only the two stems are heard.
    EXPECT_NEAR(tones[0], 500.0, 2.0);
    EXPECT_NEAR(tones[1], 1000.0 * std::pow(2.0, -5.0 / 12.0), 2.0);
}

TEST_F(EngineRulesMixRender, StemsKeepTheirLevelAndTheMixRunsPastAShorterStem)
{
    // One rate for both stems, the instrumental one ending first: the mix
    // keeps going to the vocal stem's end.
    for (const int rate : {44100, 48000}) {
        const std::string suffix = std::to_string(rate) + ".wav";
        const fs::path vocals = media.wavTone("vocals" + suffix, {500.0, 4.0, rate, 1});
        const fs::path music = media.wavTone("music" + suffix, {1000.0, 1.5, rate, 1});
        const fs::path output = folder.file("mix" + suffix);
        const std::vector<MixAudioFileConfig> stems = {{vocals.string(), 1.0, 0.0F, rate},
                                                       {music.string(), 0.0, 0.0F, rate}};
        runFFmpeg(AudioMixer().getAudioMixCommandForAudio(stems, 1.0, output.string()));

        EXPECT_NEAR(streamDuration(output, "a:0"), 4.0, 0.05) << rate;
        // A stem at volume 1 sounds as loud in the mix as on its own.
        EXPECT_NEAR(meanVolumeDb(output), meanVolumeDb(vocals), 0.1) << rate;
    }
}

TEST_F(EngineRulesMixRender, BoostRaisesTheLevelByTheGain)
{
    struct Case
    {
        StreamType streamType;
        double gain;
    };
    const fs::path input = tone("quiet.wav", 440.0, 2.0);
    const double before = meanVolumeDb(input);
    for (const Case &c : {Case{StreamType::AUDIO, 2.0}, Case{StreamType::VIDEO, 2.5},
                          Case{StreamType::AUDIO, 0.5}}) {
        const fs::path output = folder.file("boosted" + std::to_string(c.gain) + ".wav");
        runFFmpeg(VolumeBooster().getVolumeBoostCommand(input.string(), output.string(),
                                                        c.streamType, c.gain));
        EXPECT_NEAR(meanVolumeDb(output) - before, 20.0 * std::log10(c.gain), 0.1)
            << "gain " << c.gain;
    }
}

TEST_F(EngineRulesMixRender, VideoBoostCopiesThePicture)
{
    const fs::path input = media.mp4WithSound("talk.mp4", 2.0);
    const fs::path output = folder.file("louder.mp4");
    runFFmpeg(VolumeBooster().getVolumeBoostCommand(input.string(), output.string(),
                                                    StreamType::VIDEO, 2.0));
    const auto packetHashes = [](const fs::path &file) {
        return ChildProcess::run({"ffmpeg", "-v", "error", "-nostdin", "-i", file.string(), "-map",
                                  "0:v:0", "-c", "copy", "-f", "framemd5", "-"})
            .out;
    };
    const auto withoutHeader = [](std::string text) {
        std::string lines;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            const std::string line = text.substr(start, end - start);
            if (!line.empty() && line[0] != '#') {
                lines += line.substr(line.rfind(',') + 1) + "\n";
            }
            start = end == std::string::npos ? text.size() : end + 1;
        }
        return lines;
    };
    const std::string source = withoutHeader(packetHashes(input));
    ASSERT_FALSE(source.empty());
    EXPECT_EQ(withoutHeader(packetHashes(output)), source);
    EXPECT_NEAR(meanVolumeDb(output) - meanVolumeDb(input), 20.0 * std::log10(2.0), 0.3);
}

} // namespace
