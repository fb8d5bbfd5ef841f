// A stem put back under the picture of its video: the list from a saved
// report, and a real run whose picture packets are the source's and whose
// sound is the stem.
#include "facades/NoiseReducerPropertyManager.h"
#include "facades/QuillfernPropertyManager.h"
#include "ProbeFixtures.h"

#include "ChildProcess.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using Args = std::vector<std::string>;

namespace {

template <typename Facade>
Args mergeList(Facade &facade, const std::string &probe, const std::string &log,
               const std::string &input, const std::string &stem, const std::string &output)
{
    facade.updateStreamType(StreamType::VIDEO);
    facade.addVideoFileInfo(probe, log, input, stem);
    facade.updateFormat(AudioFileFormatType::MP3, 0);
    facade.updateAudioOutputFilePath(0, stem);
    facade.updateAudioInputFilePath(0, stem);
    facade.updateVideoOutputFilePath(0, output);
    facade.updateFormat(VideoFileFormatType::MOV, 0);
    return facade.getAudioVideoMergeCommand(0);
}

std::string videoPacketHash(const std::filesystem::path &file)
{
    const auto run = TarnwickTest::ChildProcess::run({"ffmpeg", "-hide_banner", "-nostdin", "-v",
                                                      "error", "-i", file.string(), "-map", "0:v",
                                                      "-c", "copy", "-f", "hash", "-"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
}

// The tone's frequency from the zero crossings of its decoded samples.
double toneFrequency(const std::filesystem::path &file)
{
    const auto run = TarnwickTest::ChildProcess::run(
        {"ffmpeg", "-hide_banner", "-nostdin", "-v", "error", "-i", file.string(), "-map", "0:a",
         "-ac", "1", "-ar", "48000", "-f", "s16le", "-"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::size_t count = run.out.size() / 2;
    int crossings = 0;
    std::int16_t previous = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::int16_t sample = 0;
        std::memcpy(&sample, run.out.data() + 2 * i, 2);
        if ((previous < 0) != (sample < 0)) {
            ++crossings;
        }
        previous = sample;
    }
    return count == 0 ? 0.0 : crossings / 2.0 / (static_cast<double>(count) / 48000.0);
}

} // namespace

TEST(FacadeMerge, ListFromASavedReport)
{
    const Args expected{"-y",
                        "-hide_banner",
                        "-i",
                        "/media/input.mp4",
                        "-i",
                        "/w/vocals.mp3",
                        "-map",
                        "0:v:0?",
                        "-map",
                        "1:a:0?",
                        "-c:a",
                        "libmp3lame",
                        "-ac",
                        "1",
                        "-vcodec",
                        "copy",
                        "/out/merged.mov"};
    QuillfernPropertyManager separation;
    EXPECT_EQ(mergeList(separation, ProbeFixtures::probe("mp4"), ProbeFixtures::log("mp4"),
                        "/media/input.mp4", "/w/vocals.mp3", "/out/merged.mov"),
              expected);
    NoiseReducerPropertyManager denoise;
    EXPECT_EQ(mergeList(denoise, ProbeFixtures::probe("mp4"), ProbeFixtures::log("mp4"),
                        "/media/input.mp4", "/w/vocals.mp3", "/out/merged.mov"),
              expected);
}

TEST(FacadeMerge, MergedMovKeepsThePictureAndCarriesTheStem)
{
    TarnwickTest::TempFolder folder;
    const TarnwickTest::TestMedia media(folder.path());
    const auto video = media.mp4WithSound("clip.mp4", 2.0, "320x240");
    const auto stem = media.mp3Tone("stem.mp3", {880.0, 2.0, 44100, 2});
    const auto output = folder.file("merged.mov");
    const auto log =
        TarnwickTest::ChildProcess::run({"ffmpeg", "-hide_banner", "-nostdin", "-i", video.string(),
                                         "-c", "copy", "-f", "null", "/dev/null"})
            .err;

    QuillfernPropertyManager facade;
    const Args list = mergeList(facade, TarnwickTest::TestMedia::probeJson(video), log,
                                video.string(), stem.string(), output.string());
    Args commandLine{"ffmpeg", "-nostdin"};
    commandLine.insert(commandLine.end(), list.begin(), list.end());
    const auto run = TarnwickTest::ChildProcess::run(commandLine);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    EXPECT_EQ(videoPacketHash(output), videoPacketHash(video));
    const auto report = nlohmann::json::parse(TarnwickTest::TestMedia::probeJson(output));
    EXPECT_EQ(report["format"]["format_name"], "mov,mp4,m4a,3gp,3g2,mj2");
    ASSERT_EQ(report["streams"].size(), 2u);
    EXPECT_NEAR(toneFrequency(output), 880.0, 15.0);
    EXPECT_NEAR(toneFrequency(video), 440.0, 15.0);
}
