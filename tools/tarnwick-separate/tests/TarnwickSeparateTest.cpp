#include "ChildProcess.h"
#include "ProcessingServerProcess.h"
#include "QtWait.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <filesystem>
#include <set>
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

// The job folders of the working folder the stems are in.
std::set<std::filesystem::path> jobFoldersBeside(const std::filesystem::path &stem)
{
    std::set<std::filesystem::path> folders;
    for (const auto &entry :
         std::filesystem::directory_iterator(stem.parent_path().parent_path())) {
        if (entry.is_directory()) {
            folders.insert(entry.path());
        }
    }
    return folders;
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

    // The stem paths a finished command printed last.
    static std::pair<std::filesystem::path, std::filesystem::path>
    printedStems(const TarnwickTest::ChildResult &run)
    {
        const auto output = lines(run.out);
        if (run.exitCode != 0 || output.size() < 2) {
            return {};
        }
        return {output[output.size() - 2], output.back()};
    }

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
    // In the job's own folder, which outlives the command.
    const std::filesystem::path folder = std::filesystem::path(vocal).parent_path();
    EXPECT_EQ(folder.parent_path().filename(), "QUILLFERN_TEMP_FILES");
    EXPECT_EQ(std::filesystem::path(vocal), folder / "vocal_audio.mp3");
    EXPECT_EQ(std::filesystem::path(music), folder / "music_audio.mp3");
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

TEST_F(TarnwickSeparate, CommandsInTwoProcessesLeaveEachOtherAlone)
{
    const auto song = m_media.wavTone("song.wav");
    // The first command waits for its upload's answer, its folder locked and filled.
    using Fault = TarnwickTest::ProcessingServerProcess::FaultSettings;
    m_server.setFault("separation-upload", Fault{0, false, 60000, false, 1});
    QProcess waiting;
    waiting.setStandardInputFile(QProcess::nullDevice());
    waiting.start(TARNWICK_SEPARATE, {"--server", QString::fromStdString(server()),
                                      QString::fromStdString(song.string())});
    QByteArray waitingOutput;
    ASSERT_TRUE(TarnwickTest::waitUntil(
        [&] {
            waitingOutput += waiting.readAllStandardOutput();
            return waitingOutput.contains("state: UPLOADING");
        },
        30000));

    const auto second =
        TarnwickTest::ChildProcess::run({TARNWICK_SEPARATE, "--server", server(), song.string()});
    const auto [vocal, music] = printedStems(second);
    ASSERT_FALSE(vocal.empty()) << second.out << second.err;
    EXPECT_TRUE(isMp3(vocal.string()));
    EXPECT_TRUE(isMp3(music.string()));
    auto folders = jobFoldersBeside(vocal);
    ASSERT_EQ(folders.size(), 2u);
    folders.erase(vocal.parent_path());
    const std::filesystem::path waitingFolder = *folders.begin();
    EXPECT_TRUE(std::filesystem::exists(waitingFolder / "converted_audio.mp3"));
    EXPECT_TRUE(std::filesystem::exists(waitingFolder / "job.lock"));

    // Killed, the first command leaves a stale lock: the next command's start
    // removes its folder and the second's, whose lock is free.
    waiting.kill();
    ASSERT_TRUE(waiting.waitForFinished(5000));
    const auto third =
        TarnwickTest::ChildProcess::run({TARNWICK_SEPARATE, "--server", server(), song.string()});
    const auto [thirdVocal, thirdMusic] = printedStems(third);
    ASSERT_FALSE(thirdVocal.empty()) << third.out << third.err;
    EXPECT_TRUE(isMp3(thirdVocal.string()));
    EXPECT_EQ(jobFoldersBeside(thirdVocal),
              (std::set<std::filesystem::path>{thirdVocal.parent_path()}));
}
