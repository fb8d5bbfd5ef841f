// The lists the two jobs run, from real ffprobe reports: expected lists are
// the ones the conversion rules give for each input. Each list is also built
// for a freshly generated file of the same kind, run with ffmpeg, and its
// result checked with ffprobe.
#include "facades/NoiseReducerPropertyManager.h"
#include "facades/QuillfernPropertyManager.h"
#include "ProbeFixtures.h"

#include "ChildProcess.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>
#include <vector>

using Args = std::vector<std::string>;

namespace {

enum class Feature { Separation, Denoise };

struct GoldenCase
{
    std::string fixture;
    std::string input;
    bool video;
    Feature feature;
    Args expected; // "OUT" stands for the output path
};

template <typename Facade>
Args prepare(Facade &facade, bool video, const std::string &probe, const std::string &log,
             const std::string &input, const std::string &output)
{
    facade.updateStreamType(video ? StreamType::VIDEO : StreamType::AUDIO);
    if (video) {
        facade.addVideoFileInfo(probe, log, input, output);
    } else {
        facade.addAudioFileInfo(probe, log, input, output);
    }
    facade.updateFormat(AudioFileFormatType::MP3, 0);
    facade.updateAudioOutputFilePath(0, output);
    return video ? facade.getAudioExtractionCommand(0) : facade.getAudioConvertCommand(0);
}

Args jobList(Feature feature, bool video, const std::string &probe, const std::string &log,
             const std::string &input, const std::string &output)
{
    if (feature == Feature::Denoise) {
        NoiseReducerPropertyManager facade;
        return prepare(facade, video, probe, log, input, output);
    }
    QuillfernPropertyManager facade;
    return prepare(facade, video, probe, log, input, output);
}

Args withPaths(Args list, const std::string &input, const std::string &output)
{
    for (auto &argument : list) {
        if (argument == "IN") {
            argument = input;
        } else if (argument == "OUT") {
            argument = output;
        }
    }
    return list;
}

std::vector<GoldenCase> goldenCases()
{
    const Args mp3Copy{"-y", "-hide_banner", "-i", "IN", "-vn", "-c:a", "copy", "OUT"};
    const Args wavToMp3{"-y",   "-hide_banner", "-i",   "IN",   "-vn",
                        "-c:a", "libmp3lame",   "-b:a", "128k", "OUT"};
    const Args mp4Extract{"-y",   "-hide_banner", "-i",   "IN",  "-vn",
                          "-c:a", "libmp3lame",   "-b:a", "69k", "OUT"};
    return {
        // The mp3 stays as it is: every setting equals the probed one, so it is copied.
        {"mp3", "/media/input.mp3", false, Feature::Separation, mp3Copy},
        {"mp3",
         "/media/input.mp3",
         false,
         Feature::Denoise,
         {"-y", "-hide_banner", "-i", "IN", "-acodec", "copy", "OUT"}},
        // Six channels at 96 kHz: mp3 takes two channels up to 48 kHz, so the
        // recommendation is stereo, 44.1 kHz and 128 kbit/s.
        {"wav6", "/media/input.wav", false, Feature::Separation, wavToMp3},
        {"wav6",
         "/media/input.wav",
         false,
         Feature::Denoise,
         {"-y", "-hide_banner", "-i", "IN", "-acodec", "libmp3lame", "-ac", "2", "-ar", "44100",
          "-b:a", "128k", "OUT"}},
        // The AAC sound of a video: re-encoded to mp3 at its own 69 kbit/s.
        {"mp4", "/media/input.mp4", true, Feature::Separation, mp4Extract},
        {"mp4", "/media/input.mp4", true, Feature::Denoise, mp4Extract},
    };
}

std::string label(const GoldenCase &c)
{
    return c.fixture + (c.feature == Feature::Denoise ? " denoise" : " separation");
}

nlohmann::json probe(const std::filesystem::path &file)
{
    return nlohmann::json::parse(TarnwickTest::TestMedia::probeJson(file));
}

std::filesystem::path generated(const TarnwickTest::TestMedia &media, const std::string &fixture)
{
    if (fixture == "mp3") {
        return media.mp3Tone("input.mp3", {440.0, 2.0, 44100, 2});
    }
    if (fixture == "wav6") {
        return media.generate({"-f", "lavfi", "-i",
                               "sine=frequency=440:duration=2:sample_rate=96000", "-ac", "6",
                               "-c:a", "pcm_s16le"},
                              "input.wav");
    }
    return media.generate({"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=30000/1001:duration=2",
                           "-f", "lavfi", "-i", "sine=duration=2", "-c:v", "libx264", "-preset",
                           "veryfast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"},
                          "input.mp4");
}

std::string nullRunLog(const std::filesystem::path &file)
{
    return TarnwickTest::ChildProcess::run({"ffmpeg", "-hide_banner", "-nostdin", "-i",
                                            file.string(), "-c", "copy", "-f", "null", "/dev/null"})
        .err;
}

} // namespace

TEST(FacadeGolden, ListsFromSavedReports)
{
    for (const auto &c : goldenCases()) {
        SCOPED_TRACE(label(c));
        const Args list = jobList(c.feature, c.video, ProbeFixtures::probe(c.fixture),
                                  ProbeFixtures::log(c.fixture), c.input, "/out/working.mp3");
        EXPECT_EQ(list, withPaths(c.expected, c.input, "/out/working.mp3"));
    }
}

TEST(FacadeGolden, ListsRunOnFreshMediaGiveStereoOrMonoMp3)
{
    TarnwickTest::TempFolder folder;
    const TarnwickTest::TestMedia media(folder.path());
    for (const auto &c : goldenCases()) {
        SCOPED_TRACE(label(c));
        const auto input = generated(media, c.fixture);
        const auto output =
            folder.file(c.fixture + (c.feature == Feature::Denoise ? "-d" : "-s") + ".mp3");
        const Args list = jobList(c.feature, c.video, TarnwickTest::TestMedia::probeJson(input),
                                  nullRunLog(input), input.string(), output.string());
        ASSERT_EQ(list, withPaths(c.expected, input.string(), output.string()));

        Args commandLine{"ffmpeg", "-nostdin"};
        commandLine.insert(commandLine.end(), list.begin(), list.end());
        const auto run = TarnwickTest::ChildProcess::run(commandLine);
        ASSERT_EQ(run.exitCode, 0) << run.err;

        const nlohmann::json report = probe(output);
        ASSERT_EQ(report["streams"].size(), 1u);
        const auto &stream = report["streams"][0];
        EXPECT_EQ(stream["codec_name"], "mp3");
        EXPECT_EQ(report["format"]["format_name"], "mp3");
        const int channels = stream["channels"].get<int>();
        EXPECT_EQ(channels, c.fixture == "mp4" ? 1 : 2);
        const int rate = std::atoi(stream["sample_rate"].get<std::string>().c_str());
        EXPECT_LE(rate, 48000);
        if (c.feature == Feature::Denoise && c.fixture == "wav6") {
            EXPECT_EQ(rate, 44100);
        }
        const double seconds = std::atof(report["format"]["duration"].get<std::string>().c_str());
        EXPECT_NEAR(seconds, 2.0, 0.15);
    }
}
