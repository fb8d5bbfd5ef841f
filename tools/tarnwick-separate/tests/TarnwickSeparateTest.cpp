#include "ChildProcess.h"
#include "ProcessingServerProcess.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sstream>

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

bool isMp3(const std::string &path)
{
    const QJsonObject probe =
        QJsonDocument::fromJson(QByteArray::fromStdString(TarnwickTest::TestMedia::probeJson(path)))
            .object();
    const QJsonArray streams = probe.value("streams").toArray();
    return streams.size() == 1 && streams.first()["codec_name"].toString() == "mp3";
}

class TarnwickSeparate : public testing::Test
{
protected:
    void SetUp() override
    {
        m_server.start();
        const auto login =
            TarnwickTest::ChildProcess::run({TARNWICK_ACCOUNT, "--server", server(), "guest"});
        ASSERT_EQ(login.exitCode, 0) << login.err;
    }

    std::string server() const { return m_server.baseUrl().toString().toStdString(); }

    TarnwickTest::ProcessingServerProcess m_server;
    TarnwickTest::TempFolder m_folder;
    TarnwickTest::TestMedia m_media{m_folder.path()};
};

} // namespace

TEST_F(TarnwickSeparate, PrintsStatesAndThenBothStems)
{
    const auto song = m_media.wavTone("My Song.wav");
    const auto run =
        TarnwickTest::ChildProcess::run({TARNWICK_SEPARATE, "--server", server(), song.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto output = lines(run.out);
    ASSERT_GE(output.size(), 3u);
    const std::string &vocal = output[output.size() - 2];
    const std::string &music = output.back();
    EXPECT_EQ(vocal.front(), '/');
    EXPECT_TRUE(vocal.ends_with("/QUILLFERN_TEMP_FILES/vocal_audio.mp3"));
    EXPECT_TRUE(music.ends_with("/QUILLFERN_TEMP_FILES/music_audio.mp3"));
    EXPECT_TRUE(isMp3(vocal));
    EXPECT_TRUE(isMp3(music));
    for (const char *state :
         {"state: FETCHING_INFO (Fetching Info)", "state: CONVERTING (Converting)",
          "state: UPLOADING (Preparing)", "state: PROCESSING (Analyzing)",
          "state: DOWNLOADING_MUSIC (Processing Music)", "progress: 15%"}) {
        EXPECT_NE(std::find(output.begin(), output.end(), state), output.end()) << state;
    }
    EXPECT_EQ(m_server.requestsTo("separation-upload").size(), 1);
}

TEST_F(TarnwickSeparate, FailurePrintsTheErrorAndTheScreenTexts)
{
    const auto video = m_media.silentVideo("silent.mp4");
    const auto run =
        TarnwickTest::ChildProcess::run({TARNWICK_SEPARATE, "--server", server(), video.string()});
    EXPECT_NE(run.exitCode, 0);
    const auto output = lines(run.out);
    ASSERT_GE(output.size(), 3u);
    EXPECT_EQ(output[output.size() - 3], "failed in SPLITTING: No Audio Found");
    EXPECT_EQ(output[output.size() - 2], "Extracting Audio Failed!");
    EXPECT_EQ(output.back(), "No Audio Found");

    const auto usage = TarnwickTest::ChildProcess::run({TARNWICK_SEPARATE, video.string()});
    EXPECT_EQ(usage.exitCode, 2);
}
