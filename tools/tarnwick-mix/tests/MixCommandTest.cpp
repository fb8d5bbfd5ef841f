#include "ChildProcess.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

using TarnwickTest::ChildProcess;
using TarnwickTest::ChildResult;

namespace {

class MixCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vocals = media.wavTone("vocals.wav", {.frequency = 440, .seconds = 3.0}).string();
        music = media.wavTone("music.wav", {.frequency = 660, .seconds = 2.0}).string();
    }

    ChildResult mix(std::vector<std::string> options)
    {
        std::vector<std::string> commandLine{
            TARNWICK_MIX_EXECUTABLE, "--vocals", vocals, "--music", music, "--out", out};
        commandLine.insert(commandLine.end(), options.begin(), options.end());
        return ChildProcess::run(commandLine);
    }

    // Samples after the 58-byte header of the float WAV.
    std::vector<float> samples() const
    {
        std::ifstream file(out, std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
        std::vector<float> values((bytes.size() - 58) / sizeof(float));
        std::memcpy(values.data(), bytes.data() + 58, values.size() * sizeof(float));
        return values;
    }

    static float peak(const std::vector<float> &values)
    {
        float highest = 0.0f;
        for (float value : values) {
            highest = std::max(highest, std::abs(value));
        }
        return highest;
    }

    TarnwickTest::TempFolder folder;
    TarnwickTest::TestMedia media{folder.path()};
    std::string vocals;
    std::string music;
    std::string out = (folder.path() / "mix.wav").string();
};

TEST_F(MixCommandTest, WritesAFloatWavAsLongAsTheVocalsAtTheSpeed)
{
    const ChildResult result = mix({"--speed", "150", "--vocals-pitch", "12", "--music-pitch", "-3",
                                    "--vocals-volume", "0.5"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto probe = nlohmann::json::parse(TarnwickTest::TestMedia::probeJson(out));
    const auto &stream = probe.at("streams").at(0);
    EXPECT_EQ(stream.at("codec_name"), "pcm_f32le");
    EXPECT_EQ(stream.at("sample_rate"), "44100");
    EXPECT_EQ(stream.at("channels"), 2);
    EXPECT_NEAR(std::stod(probe.at("format").at("duration").get<std::string>()), 2.0, 0.001);
}

TEST_F(MixCommandTest, SumsTheStemsWithoutScaling)
{
    ASSERT_EQ(mix({"--music-volume", "0"}).exitCode, 0);
    const float vocalsAlone = peak(samples());
    ASSERT_EQ(mix({"--vocals-volume", "0"}).exitCode, 0);
    const float musicAlone = peak(samples());
    ASSERT_EQ(mix({}).exitCode, 0);
    const float both = peak(samples());
    EXPECT_GT(vocalsAlone, 0.05f);
    EXPECT_GT(musicAlone, 0.05f);
    EXPECT_NEAR(both, vocalsAlone + musicAlone, 0.1f * (vocalsAlone + musicAlone));
}

TEST_F(MixCommandTest, RefusesMissingAndOutOfRangeArguments)
{
    struct Case
    {
        std::vector<std::string> options;
        int exitCode;
    };
    const std::vector<Case> cases{
        {{"--speed", "0"}, 2},          {{"--speed", "-100"}, 2}, {{"--vocals-pitch", "99"}, 2},
        {{"--music-volume", "nan"}, 2}, {{"--speed", "fast"}, 2},
    };
    for (const Case &example : cases) {
        EXPECT_EQ(mix(example.options).exitCode, example.exitCode) << example.options[0];
    }
    EXPECT_EQ(ChildProcess::run({TARNWICK_MIX_EXECUTABLE, "--vocals", vocals}).exitCode, 2);
    EXPECT_EQ(ChildProcess::run({TARNWICK_MIX_EXECUTABLE, "--vocals", vocals, "--music",
                                 (folder.path() / "none.wav").string(), "--out", out})
                  .exitCode,
              1);
}

} // namespace
