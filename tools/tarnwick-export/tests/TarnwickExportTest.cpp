#include "ChildProcess.h"
#include "ProcessingServerProcess.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include <charconv>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;
using TarnwickTest::ChildProcess;
using TarnwickTest::ChildResult;

namespace {

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        result.push_back(line);
    }
    return result;
}

bool printed(const ChildResult &run, const std::string &line)
{
    const auto output = lines(run.out);
    return std::find(output.begin(), output.end(), line) != output.end();
}

double probedDuration(const fs::path &file, const std::string &stream)
{
    const auto result =
        ChildProcess::run({"ffprobe", "-v", "error", "-select_streams", stream, "-show_entries",
                           "stream=duration", "-of", "default=nw=1:nk=1", file.string()});
    double seconds = -1.0;
    std::from_chars(result.out.data(), result.out.data() + result.out.size(), seconds);
    return seconds;
}

class TarnwickExport : public testing::Test
{
protected:
    void SetUp() override
    {
        m_server.start();
        const auto login = ChildProcess::run({TARNWICK_ACCOUNT, "--server", server(), "guest"});
        ASSERT_EQ(login.exitCode, 0) << login.err;
        m_output =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString() +
            "/OUTPUT";
        fs::remove_all(m_output);
    }
    void TearDown() override { fs::remove_all(m_output); }

    std::string server() const { return m_server.baseUrl().toString().toStdString(); }

    ChildResult exportWith(const fs::path &input, std::vector<std::string> options) const
    {
        std::vector<std::string> line = {TARNWICK_EXPORT, "--server", server(), input.string()};
        line.insert(line.end(), options.begin(), options.end());
        return ChildProcess::run(line);
    }

    std::size_t savedCount() const
    {
        return fs::exists(m_output)
                   ? static_cast<std::size_t>(
                         std::distance(fs::directory_iterator(m_output), fs::directory_iterator{}))
                   : 0;
    }

    TarnwickTest::ProcessingServerProcess m_server;
    TarnwickTest::TempFolder m_folder;
    TarnwickTest::TestMedia m_media{m_folder.path()};
    fs::path m_output;
};

} // namespace

TEST_F(TarnwickExport, MixAsAudioAtASpeedSavesTheBaseNameAsMp3)
{
    const auto clip = m_media.mp4WithSound("My Clip.mp4", 10.0);
    const auto run = exportWith(clip, {"--option", "mix", "--media", "audio", "--vocals-pitch", "2",
                                       "--speed", "125", "--music-volume", "0.5"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto output = lines(run.out);
    ASSERT_GE(output.size(), 5U);
    EXPECT_EQ(output.back(), (m_output / "My Clip.mp3").string());
    EXPECT_TRUE(printed(run, "Successfully completed"));
    EXPECT_TRUE(printed(run, "File saved successfully"));
    const fs::path vocals = output[output.size() - 3];
    EXPECT_TRUE(fs::exists(vocals)) << vocals;
    EXPECT_TRUE(printed(run, "progress: 100%"));
    EXPECT_NEAR(probedDuration(output.back(), "a:0"), probedDuration(vocals, "a:0") / 1.25, 0.1);
}

TEST_F(TarnwickExport, VocalsAsVideoAndBothStemsInOrder)
{
    const auto clip = m_media.mp4WithSound("Clip.mp4", 3.0);
    const auto video = exportWith(clip, {"--option", "vocals", "--media", "video"});
    ASSERT_EQ(video.exitCode, 0) << video.out << video.err;
    EXPECT_EQ(lines(video.out).back(), (m_output / "Clip.mov").string());

    const auto both = exportWith(clip, {"--option", "both", "--media", "audio"});
    ASSERT_EQ(both.exitCode, 0) << both.out << both.err;
    const auto output = lines(both.out);
    ASSERT_GE(output.size(), 6U);
    EXPECT_EQ(output[output.size() - 2], (m_output / "Clip.mp3").string());
    EXPECT_EQ(fs::path(output.back()).parent_path(), m_output);
    EXPECT_EQ(fs::path(output.back()).extension(), ".mp3");
    EXPECT_EQ(savedCount(), 3U);
}

TEST_F(TarnwickExport, CancelledOrRefusedExportsEndWithOne)
{
    const auto clip = m_media.mp4WithSound("Long.mp4", 60.0);
    const auto cancelled = exportWith(
        clip, {"--option", "mix", "--media", "video", "--speed", "50", "--cancel-after", "0.2"});
    EXPECT_EQ(cancelled.exitCode, 1) << cancelled.out << cancelled.err;
    EXPECT_TRUE(printed(cancelled, "Operation Canceled by User!")) << cancelled.out;
    EXPECT_EQ(savedCount(), 0U);

    EXPECT_EQ(exportWith(clip, {"--option", "all", "--media", "audio"}).exitCode, 2);
    EXPECT_EQ(exportWith(clip, {"--option", "mix"}).exitCode, 2);
    EXPECT_EQ(exportWith(clip, {"--option", "mix", "--media", "audio", "--speed", "300"}).exitCode,
              2);
}
