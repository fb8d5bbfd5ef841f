#include "audio/NullAudioOutput.h"
#include "AudioMixerEngine.h"
#include "MessageCapture.h"
#include "MixerTestStems.h"
#include "MixSignal.h"
#include "QtWait.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimer>

#include <cmath>
#include <limits>
#include <memory>

using QuillfernKit::AudioMixerEngine;
using QuillfernKit::NullAudioOutput;
using QuillfernKit::PlayerState;
using TarnwickTest::waitUntil;

namespace {

constexpr int left = MixerTestStems::left;
constexpr int right = MixerTestStems::right;
constexpr int rate = 44100;

class AudioMixerTransportTest : public ::testing::Test
{
protected:
    static QUrl url(const std::filesystem::path &path)
    {
        return QUrl::fromLocalFile(QString::fromStdString(path.string()));
    }

    // Vocal bursts for 4 s on the left, instrumental bursts for
    // `instrumentsSeconds` at 48 kHz on the right.
    std::unique_ptr<AudioMixerEngine>
    mixer(double instrumentsSeconds = 4.0,
          AudioMixerEngine::Output output = AudioMixerEngine::Output::offline)
    {
        auto engine = std::make_unique<AudioMixerEngine>(output);
        engine->loadTracks(
            url(stems.bursts("v.wav", MixerTestStems::left, 900, 4.0)),
            url(stems.bursts("i.wav", MixerTestStems::right, 700, instrumentsSeconds, 48000)));
        engine->setInstrumentsVolume(1.0f);
        return engine;
    }

    static MixSignal render(AudioMixerEngine &engine, double seconds)
    {
        return MixSignal(engine.render(std::llround(seconds * rate)), rate);
    }

    TarnwickTest::TempFolder folder;
    MixerTestStems stems{folder.path()};
};

struct SeekCase
{
    const char *name;
    double first;
    double target;
    qint64 frame;
};

class MixerSeekTargetTest : public AudioMixerTransportTest,
                            public ::testing::WithParamInterface<SeekCase>
{
};

TEST_P(MixerSeekTargetTest, LandsOnTheVocalFrame)
{
    const SeekCase &seek = GetParam();
    auto engine = mixer();
    engine->seek(seek.first);
    engine->seek(seek.target);
    EXPECT_EQ(engine->seekBaseFrame(), seek.frame);
    EXPECT_DOUBLE_EQ(engine->currentDuration(), seek.frame * 1000.0 / rate);
    EXPECT_EQ(engine->playerState(), PlayerState::pause);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, MixerSeekTargetTest,
    ::testing::Values(SeekCase{"negativeLandsAtZero", 1000, -500, 0},
                      SeekCase{"truncatedToAFrame", 0, 1000.5, 44122},
                      SeekCase{"pastTheEndLandsOnTheLastFrame", 0, 1e9, 4 * rate - 1},
                      SeekCase{"infinityLandsOnTheLastFrame", 0,
                               std::numeric_limits<double>::infinity(), 4 * rate - 1},
                      SeekCase{"notANumberIsIgnored", 1000,
                               std::numeric_limits<double>::quiet_NaN(), rate}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AudioMixerTransportTest, LoadingSetsTheLengthAndWhatTheExportReads)
{
    auto engine = mixer(2.0);
    EXPECT_DOUBLE_EQ(engine->fileDuration(), 4000.0);
    EXPECT_DOUBLE_EQ(engine->currentDuration(), 0.0);
    EXPECT_EQ(engine->playerState(), PlayerState::pause);
    EXPECT_TRUE(engine->isVocalsOpen());
    EXPECT_TRUE(engine->isInstrumentsOpen());
    EXPECT_EQ(engine->vocalsPath().toStdString(), (folder.path() / "v.wav").string());
    EXPECT_EQ(engine->instrumentsPath().toStdString(), (folder.path() / "i.wav").string());
    EXPECT_EQ(engine->vocalsSampleRate(), 44100);
    EXPECT_EQ(engine->instrumentsSampleRate(), 48000);
    EXPECT_EQ(engine->outputSampleRate(), 44100);
}

TEST_F(AudioMixerTransportTest, SeekWhilePausedShowsTheTargetAndPlaysFromIt)
{
    auto engine = mixer();
    engine->seek(1250);
    EXPECT_EQ(engine->playerState(), PlayerState::pause);
    EXPECT_DOUBLE_EQ(engine->currentDuration(), 1250.0);
    EXPECT_EQ(render(*engine, 0.3).rms(left, 0.0, 0.3), 0.0);

    engine->play();
    const MixSignal mix = render(*engine, 1.0);
    const auto vocals = mix.burstCentres(left);
    const auto instruments = mix.burstCentres(right);
    ASSERT_EQ(vocals.size(), 2u);
    ASSERT_EQ(instruments.size(), 2u);
    EXPECT_NEAR(vocals[0], 0.26, 0.003);
    EXPECT_NEAR(instruments[0], 0.26, 0.003);
    engine->updateCurrentDuration();
    EXPECT_NEAR(engine->currentDuration(), 2250.0, 1.0);
}

TEST_F(AudioMixerTransportTest, SeekWhilePlayingKeepsPlayingFromTheTarget)
{
    auto engine = mixer();
    engine->play();
    render(*engine, 0.3);
    engine->seek(2000);
    EXPECT_EQ(engine->playerState(), PlayerState::play);
    EXPECT_DOUBLE_EQ(engine->currentDuration(), 2000.0);
    const MixSignal mix = render(*engine, 0.4);
    const auto vocals = mix.burstCentres(left);
    ASSERT_EQ(vocals.size(), 1u);
    EXPECT_NEAR(vocals[0], 0.01, 0.003);
    ASSERT_EQ(mix.burstCentres(right).size(), 1u);
    EXPECT_NEAR(mix.burstCentres(right)[0], 0.01, 0.003);
}

TEST_F(AudioMixerTransportTest, SeekPastTheShorterInstrumentsStopsBothStems)
{
    auto engine = mixer(2.0);
    engine->play();
    render(*engine, 0.2);
    engine->seek(3000);
    EXPECT_EQ(engine->seekBaseFrame(), 3 * rate);
    EXPECT_DOUBLE_EQ(engine->currentDuration(), 3000.0);
    EXPECT_EQ(engine->playerState(), PlayerState::play);
    const MixSignal mix = render(*engine, 0.6);
    EXPECT_EQ(mix.rms(left, 0.0, 0.6), 0.0);
    EXPECT_EQ(mix.rms(right, 0.0, 0.6), 0.0);
    engine->updateCurrentDuration();
    EXPECT_DOUBLE_EQ(engine->currentDuration(), 3000.0);
}

TEST_F(AudioMixerTransportTest, StopSilencesUntilASeekSchedulesTheStems)
{
    auto engine = mixer();
    engine->play();
    EXPECT_GT(render(*engine, 0.3).rms(left, 0.0, 0.1), 0.05);
    engine->stop();
    EXPECT_EQ(engine->playerState(), PlayerState::pause);
    engine->play();
    EXPECT_EQ(render(*engine, 0.6).rms(left, 0.0, 0.6), 0.0);
    engine->seek(500);
    const MixSignal mix = render(*engine, 0.3);
    ASSERT_EQ(mix.burstCentres(left).size(), 1u);
    EXPECT_NEAR(mix.burstCentres(left)[0], 0.01, 0.003);
}

TEST_F(AudioMixerTransportTest, PrepareWithoutResetStartsOverAtPositionZero)
{
    auto engine = mixer();
    engine->seek(2500);
    engine->play();
    render(*engine, 0.5);
    engine->prepareAndStart(false);
    EXPECT_EQ(engine->playerState(), PlayerState::pause);
    EXPECT_EQ(engine->seekBaseFrame(), 0);
    EXPECT_DOUBLE_EQ(engine->currentDuration(), 0.0);
    EXPECT_DOUBLE_EQ(engine->fileDuration(), 4000.0);

    engine->play();
    const MixSignal mix = render(*engine, 0.3);
    ASSERT_EQ(mix.burstCentres(left).size(), 1u);
    EXPECT_NEAR(mix.burstCentres(left)[0], 0.01, 0.003);
    engine->updateCurrentDuration();
    EXPECT_NEAR(engine->currentDuration(), 300.0, 1.0);
}

TEST_F(AudioMixerTransportTest, PastTheEndThePositionStaysAtTheLengthAndPlayKeepsGoing)
{
    auto engine = mixer();
    engine->seek(3500);
    engine->play();
    const MixSignal mix = render(*engine, 1.5);
    engine->updateCurrentDuration();
    EXPECT_DOUBLE_EQ(engine->currentDuration(), 4000.0);
    EXPECT_EQ(engine->playerState(), PlayerState::play);
    EXPECT_EQ(mix.rms(left, 0.6, 1.5), 0.0);
}

TEST_F(AudioMixerTransportTest, PausedPositionHoldsAndPlayResumes)
{
    auto engine = mixer();
    engine->play();
    render(*engine, 0.7);
    engine->pause();
    engine->updateCurrentDuration();
    EXPECT_NEAR(engine->currentDuration(), 700.0, 1.0);
    EXPECT_EQ(render(*engine, 0.2).rms(left, 0.0, 0.2), 0.0);
    engine->play();
    const MixSignal mix = render(*engine, 0.5);
    ASSERT_EQ(mix.burstCentres(left).size(), 1u);
    EXPECT_NEAR(mix.burstCentres(left)[0], 0.31, 0.003);
}

// The position timer is driven by the frames rendered offline between its
// ticks: every tick after a render shows exactly what was played.
TEST_F(AudioMixerTransportTest, PositionFollowsThePlayedFramesTwentyTimesASecond)
{
    auto engine = mixer();
    const auto *timer = engine->findChild<QTimer *>(QStringLiteral("positionTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 50);
    EXPECT_FALSE(timer->isActive());
    QSignalSpy moved(engine.get(), &AudioMixerEngine::currentDurationChanged);
    engine->play();
    engine->play();
    EXPECT_TRUE(timer->isActive());
    long long played = 0;
    for (const double seconds : {0.5, 0.25, 0.6}) {
        render(*engine, seconds);
        played += std::llround(seconds * rate);
        ASSERT_TRUE(moved.wait(5000));
        EXPECT_DOUBLE_EQ(engine->currentDuration(), played * 1000.0 / rate);
    }
    engine->pause();
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(moved.count(), 3);
    EXPECT_DOUBLE_EQ(engine->currentDuration(), 1350.0);
}

// The null output takes the mix in its own periods when there is no device.
TEST_F(AudioMixerTransportTest, PositionFollowsTheNullOutput)
{
    auto engine = mixer(4.0, AudioMixerEngine::Output::nullOutput);
    EXPECT_FALSE(engine->isPlayingToDevice());
    engine->play();
    ASSERT_TRUE(waitUntil([&] { return engine->currentDuration() >= 200.0; }, 10000));
    engine->pause();
    EXPECT_LT(engine->currentDuration(), engine->fileDuration());
    EXPECT_DOUBLE_EQ(std::fmod(engine->currentDuration(), NullAudioOutput::periodMilliseconds),
                     0.0);
}

TEST_F(AudioMixerTransportTest, FailedLoadsArePrintedAndLeaveTheVocalStemOpen)
{
    MessageCapture messages;
    AudioMixerEngine engine(AudioMixerEngine::Output::offline);
    engine.loadTracks(url(stems.tone("v.wav", MixerTestStems::left, 440, 1.0)),
                      url(folder.path() / "missing.wav"));
    EXPECT_EQ(messages.linesStartingWith("Error loading tracks: ").size(), 1);
    EXPECT_TRUE(engine.isVocalsOpen());
    EXPECT_FALSE(engine.isInstrumentsOpen());
    EXPECT_DOUBLE_EQ(engine.fileDuration(), 0.0);

    engine.prepareAndStart(true);
    EXPECT_EQ(
        messages.linesStartingWith("vocalsAudioFile or instrumentsAudioFile initialization failed")
            .size(),
        1);
    engine.seek(500);
    EXPECT_EQ(engine.seekBaseFrame(), 0);
    EXPECT_DOUBLE_EQ(engine.currentDuration(), 0.0);
}

} // namespace
