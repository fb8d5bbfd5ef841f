// tarnwick-engine on media made at test time.
#include "ChildProcess.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

TarnwickTest::ChildResult tool(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), TARNWICK_ENGINE_TOOL);
    return TarnwickTest::ChildProcess::run(arguments);
}

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        result.push_back(line);
    }
    return result;
}

void save(const std::filesystem::path &file, const std::string &text)
{
    std::ofstream(file, std::ios::binary) << text;
}

struct Probed
{
    std::filesystem::path probe;
    std::filesystem::path log;
};

Probed probeFiles(const TarnwickTest::TempFolder &folder, const std::filesystem::path &media)
{
    const Probed files{folder.file(media.filename().string() + ".json"),
                       folder.file(media.filename().string() + ".log")};
    save(files.probe, TarnwickTest::TestMedia::probeJson(media));
    save(files.log,
         TarnwickTest::ChildProcess::run({"ffmpeg", "-hide_banner", "-nostdin", "-i",
                                          media.string(), "-c", "copy", "-f", "null", "/dev/null"})
             .err);
    return files;
}

} // namespace

TEST(EngineTool, ParsePrintsTheRecordAsJson)
{
    TarnwickTest::TempFolder folder;
    const TarnwickTest::TestMedia media(folder.path());
    const auto clip = media.mp4WithSound("clip.mkv", 1.0, "320x180");
    const Probed files = probeFiles(folder, clip);

    const auto run = tool({"parse", "--probe", files.probe.string(), "--log", files.log.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["video"]["inputPath"], clip.string());
    EXPECT_EQ(json["video"]["format"]["original"], 103);
    EXPECT_EQ(json["video"]["codec"]["original"], 153);
    EXPECT_EQ(json["video"]["resolution"]["original"]["width"], 320);
    EXPECT_EQ(json["video"]["resolution"]["originalType"], 1201);
    EXPECT_EQ(json["audio"]["codec"]["original"], 703);
    EXPECT_EQ(json["audio"]["channel"]["original"], 901);
    EXPECT_GT(json["video"]["fileDuration"].get<double>(), 900.0);
}

TEST(EngineTool, ConvertArgsRunsTheExtractionOfANewVideo)
{
    TarnwickTest::TempFolder folder;
    const TarnwickTest::TestMedia media(folder.path());
    const auto clip = media.mp4WithSound("clip.mov", 1.0, "160x120");
    const Probed files = probeFiles(folder, clip);
    const auto output = folder.file("sound.mp3");

    const auto run = tool({"convert-args", "--feature", "denoise", "--probe", files.probe.string(),
                           "--log", files.log.string(), "--out", output.string(), "--run"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto printed = lines(run.out);
    ASSERT_GE(printed.size(), 6u);
    EXPECT_EQ(printed[3], clip.string());
    EXPECT_EQ(printed[4], "-vn");
    EXPECT_EQ(printed.back(), output.string());
    const auto report = nlohmann::json::parse(TarnwickTest::TestMedia::probeJson(output));
    EXPECT_EQ(report["streams"][0]["codec_name"], "mp3");
}

TEST(EngineTool, FacadeRunsTheWholePreparation)
{
    TarnwickTest::TempFolder folder;
    const TarnwickTest::TestMedia media(folder.path());
    const auto tone = media.wavTone("tone.wav", {330.0, 1.0, 48000, 2});
    const auto output = folder.file("working.mp3");

    const auto run = tool({"facade", tone.string(), "--out", output.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(lines(run.out).back(), output.string());
    const auto report = nlohmann::json::parse(TarnwickTest::TestMedia::probeJson(output));
    EXPECT_EQ(report["streams"][0]["codec_name"], "mp3");
    EXPECT_EQ(report["streams"][0]["channels"], 2);
}

TEST(EngineTool, MixAndBoostArgs)
{
    const auto mix =
        tool({"mix-args", "--stem", "/w/vocals.mp3", "--volume", "0.5", "--pitch", "-3", "--stem",
              "/w/music.mp3", "--speed", "1.25", "--out", "/w/mix.mp3"});
    ASSERT_EQ(mix.exitCode, 0) << mix.err;
    const auto printed = lines(mix.out);
    EXPECT_NE(std::find(printed.begin(), printed.end(), "/w/vocals.mp3"), printed.end());
    EXPECT_EQ(printed.back(), "/w/mix.mp3");

    const auto boost = tool({"boost-args", "--input", "/w/in.mp4", "--volume", "1.5", "--stream",
                             "video", "--out", "/w/out.mp4"});
    ASSERT_EQ(boost.exitCode, 0) << boost.err;
    const auto boosted = lines(boost.out);
    EXPECT_NE(std::find(boosted.begin(), boosted.end(), "volume=1.500000"), boosted.end());

    const auto bad = tool({"boost-args", "--input", "/w/in.mp4", "--volume", "loud", "--out", "x"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("ERROR: "), std::string::npos);
}
