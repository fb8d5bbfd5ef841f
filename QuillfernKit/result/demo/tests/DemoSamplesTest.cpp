#include "DemoFileProvider.h"

#include "ChildProcess.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <system_error>
#include <vector>

using QuillfernKit::DemoFileProvider;
using QuillfernKit::QuillfernFileInfo;
using TarnwickTest::ChildProcess;

namespace {

// The mean level in dB that ffmpeg's volumedetect reports for the inputs
// through the filter graph, which ends in volumedetect.
double meanVolume(const std::vector<std::string> &inputs, const std::string &graph)
{
    std::vector<std::string> command = {"ffmpeg", "-hide_banner", "-nostdin"};
    for (const auto &input : inputs) {
        command.insert(command.end(), {"-i", input});
    }
    command.insert(command.end(), {"-filter_complex", graph, "-f", "null", "-"});
    const auto result = ChildProcess::run(command);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const auto at = result.err.find("mean_volume: ");
    if (at == std::string::npos) {
        ADD_FAILURE() << result.err;
        return 0;
    }
    const char *first = result.err.data() + at + 13;
    double level = 0;
    const auto parsed = std::from_chars(first, result.err.data() + result.err.size(), level);
    EXPECT_EQ(parsed.ec, std::errc()) << result.err;
    return level;
}

class DemoSamples : public testing::Test
{
protected:
    void SetUp() override
    {
        const QuillfernFileInfo info = DemoFileProvider::getTWKDemoFileInfo();
        ASSERT_TRUE(info.vocalOutputPath && info.musicOutputPath);
        sample = info.filePath.toStdString();
        vocal = info.vocalOutputPath->toStdString();
        music = info.musicOutputPath->toStdString();
    }

    std::string sample;
    std::string vocal;
    std::string music;
};

TEST_F(DemoSamples, TheMixtureIsTheSumOfTheVocalsAndTheMusic)
{
    const double mixture = meanVolume({sample}, "[0:a]volumedetect");
    // Each side of the mixture less the mono vocals and that side of the music.
    const double residual =
        meanVolume({sample, vocal, music}, "[0:a][1:a][2:a]amerge=inputs=3,"
                                           "pan=stereo|c0=c0-c2-c3|c1=c1-c2-c4,volumedetect");

    EXPECT_GT(mixture, -30);
    EXPECT_LT(residual, mixture - 12);
}

TEST_F(DemoSamples, TheVocalsSpeakAndTheMusicIsSpreadAcrossTheSides)
{
    EXPECT_GT(meanVolume({vocal}, "[0:a]volumedetect"), -35);
    const double musicLevel = meanVolume({music}, "[0:a]volumedetect");
    const double sideDifference = meanVolume({music}, "[0:a]pan=mono|c0=c0-c1,volumedetect");
    EXPECT_GT(musicLevel, -35);
    // The chord is panned: its two sides differ by about as much as they hold.
    EXPECT_GT(sideDifference, musicLevel - 6);
}

} // namespace

namespace {

using Names = DemoFileProvider::DemoFileConstants;

class NoiseReductionSamples : public testing::Test
{
protected:
    void SetUp() override
    {
        const QStringList names = {Names::nrSampleFile, Names::nrDenoisedFile};
        ASSERT_TRUE(DemoFileProvider::installSamples(names));
        const QDir folder(DemoFileProvider::demoFileFolder());
        sample = DemoFileProvider::samplePath(folder, Names::nrSampleFile).value().toStdString();
        denoised =
            DemoFileProvider::samplePath(folder, Names::nrDenoisedFile).value().toStdString();
    }

    std::string sample;
    std::string denoised;
};

// The voice comes in after two seconds of noise alone.
TEST_F(NoiseReductionSamples, TheDenoisedSampleSilencesTheNoiseBeforeTheVoice)
{
    const std::string noiseOnly = "[0:a]atrim=start=0:end=1.8,volumedetect";
    const double noisy = meanVolume({sample}, noiseOnly);
    const double quiet = meanVolume({denoised}, noiseOnly);

    EXPECT_GT(noisy, -45);
    EXPECT_LT(quiet, noisy - 12);
}

TEST_F(NoiseReductionSamples, TheDenoisedSampleKeepsTheVoice)
{
    const std::string voice = "[0:a]atrim=start=2.5:end=5,volumedetect";
    const double noisy = meanVolume({sample}, voice);
    const double denoisedVoice = meanVolume({denoised}, voice);

    EXPECT_GT(denoisedVoice, -35);
    EXPECT_GT(denoisedVoice, noisy - 6);
}

} // namespace
