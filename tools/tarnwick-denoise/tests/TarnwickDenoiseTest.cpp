#include "ChildProcess.h"
#include "MediaLevel.h"
#include "NoisyMedia.h"
#include "ProcessingServerProcess.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cmath>
#include <filesystem>
#include <sstream>

namespace {

using DenoiseTest::MediaLevel;

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        result.push_back(line);
    }
    return result;
}

// The codec types of a file's streams, in order.
std::vector<std::string> streamTypes(const std::string &path)
{
    std::vector<std::string> types;
    const QJsonObject probe =
        QJsonDocument::fromJson(QByteArray::fromStdString(TarnwickTest::TestMedia::probeJson(path)))
            .object();
    for (const QJsonValue &stream : probe.value("streams").toArray()) {
        types.push_back(stream.toObject().value("codec_type").toString().toStdString());
    }
    return types;
}

class TarnwickDenoise : public testing::Test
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

    TarnwickTest::ChildResult denoise(std::vector<std::string> arguments) const
    {
        std::vector<std::string> line = {TARNWICK_DENOISE, "--server", server()};
        line.insert(line.end(), arguments.begin(), arguments.end());
        return TarnwickTest::ChildProcess::run(line);
    }

    static QString last(const TarnwickTest::ChildResult &run)
    {
        const auto output = lines(run.out);
        return output.empty() ? QString() : QString::fromStdString(output.back());
    }

    TarnwickTest::ProcessingServerProcess m_server;
    TarnwickTest::TempFolder m_folder;
    TarnwickTest::TestMedia m_media{m_folder.path()};
    DenoiseTest::NoisyMedia m_noisy{m_media};
};

} // namespace

TEST_F(TarnwickDenoise, PrintsTheStatesAndEndsWithTheDenoisedFile)
{
    const auto song = m_noisy.audio("My Song #1.wav", "wav");
    const auto run = denoise({song.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const QString output = last(run);
    EXPECT_TRUE(output.endsWith("/V3_TEMP_FILES/" + QFileInfo(output).dir().dirName() +
                                "/denoised_audio.mp3"));
    EXPECT_TRUE(std::filesystem::is_regular_file(output.toStdString()));
    const auto before = MediaLevel::meanVolume(QString::fromStdString(song.string()), 1.8);
    const auto after = MediaLevel::meanVolume(output, 1.8);
    ASSERT_TRUE(before && after);
    EXPECT_LE(*after, *before - 6.0);
    const auto printed = lines(run.out);
    for (const char *line : {"state: FETCHING_INFO (Fetching Info)",
                             "state: CONVERTING (Converting)", "state: UPLOADING (Analyzing)",
                             "state: PROCESSING (Processing)", "state: DOWNLOADING (Preparing)"}) {
        EXPECT_NE(std::find(printed.begin(), printed.end(), line), printed.end()) << line;
    }
    EXPECT_FALSE(
        std::filesystem::exists(TarnwickTest::TestEnvironment::root() / "Documents" / "OUTPUT"));
}

TEST_F(TarnwickDenoise, BoostsLikeADragAndMergesUnderThePicture)
{
    const auto clip = m_noisy.video("clip.mp4");
    const auto plain = denoise({clip.string()});
    ASSERT_EQ(plain.exitCode, 0) << plain.out << plain.err;
    // The next command's start clears the folders of commands that ended.
    const auto plainLevel = MediaLevel::meanVolume(last(plain));
    const auto boosted = denoise({clip.string(), "--volume", "2.5"});
    ASSERT_EQ(boosted.exitCode, 0) << boosted.out << boosted.err;
    EXPECT_TRUE(last(boosted).endsWith("/nr_online_output_boosted.mp3"));
    const auto boostedLevel = MediaLevel::meanVolume(last(boosted));
    ASSERT_TRUE(plainLevel && boostedLevel);
    // 2.5 is +7.96 dB; the MP3 made again of the boost loses up to half a dB.
    EXPECT_NEAR(*boostedLevel - *plainLevel, 20 * std::log10(2.5), 1.0);

    const auto merged = denoise({clip.string(), "--volume", "1.5", "--merge"});
    ASSERT_EQ(merged.exitCode, 0) << merged.out << merged.err;
    EXPECT_TRUE(last(merged).endsWith("/denoised_video.mov"));
    EXPECT_EQ(streamTypes(last(merged).toStdString()),
              (std::vector<std::string>{"video", "audio"}));
}

TEST_F(TarnwickDenoise, FailuresAndUsage)
{
    const auto silent = m_media.silentVideo("silent.mp4");
    const auto failed = denoise({silent.string()});
    EXPECT_EQ(failed.exitCode, 1);
    const auto output = lines(failed.out);
    ASSERT_GE(output.size(), 3u);
    EXPECT_EQ(output[output.size() - 3], "failed: No Audio Found");
    EXPECT_EQ(output[output.size() - 2], "Processing Failed!");
    EXPECT_EQ(output.back(), "Something went wrong.");

    const auto song = m_noisy.audio("song.wav", "wav");
    for (const std::vector<std::string> &arguments :
         std::vector<std::vector<std::string>>{{song.string(), "--merge"},
                                               {song.string(), "--volume", "2.6"},
                                               {song.string(), "--volume", "-0.1"},
                                               {song.string(), "--volume", "nan"},
                                               {song.string(), "--volume"},
                                               {}}) {
        EXPECT_EQ(denoise(arguments).exitCode, 2);
    }
}
