#include "AudioMixerEngine.h"
#include "PlayerViewModel.h"

#include "QtWait.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>
#include <QVideoFrame>
#include <QVideoSink>

#include <cmath>

using QuillfernKit::AudioMixerEngine;
using QuillfernKit::PlayerState;
using QuillfernKit::PlayerViewModel;
using TarnwickTest::TempFolder;
using TarnwickTest::TestMedia;
using TarnwickTest::waitUntil;

namespace {

QUrl urlOf(const std::filesystem::path &path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

// The preview's seek step as a drag makes it, for both engines.
void dragStep(AudioMixerEngine &mixer, PlayerViewModel &player, double target)
{
    mixer.pause();
    mixer.seek(target);
    player.seekBy(target);
    player.pause();
}

class PlayerSeekTest : public testing::Test
{
protected:
    // The video loaded muted into the player, its pictures going to the sink.
    static void loadInto(PlayerViewModel &player, QVideoSink &sink,
                         const std::filesystem::path &video)
    {
        player.player()->setVideoOutput(&sink);
        player.load(urlOf(video), true);
    }

    TempFolder folder;
    TestMedia media{folder.path()};
};

} // namespace

TEST_F(PlayerSeekTest, DragOfThirtyStepsKeepsOneSeekInFlightAndEndsAtTheLastTarget)
{
    const auto video = media.mp4WithSound("drag.mp4", 8, "1280x720");
    const auto vocals = media.wavTone("vocals.wav", {.frequency = 440, .seconds = 8});
    const auto instruments = media.wavTone("instruments.wav", {.frequency = 660, .seconds = 8});

    AudioMixerEngine mixer(AudioMixerEngine::Output::nullOutput);
    mixer.loadTracks(urlOf(vocals), urlOf(instruments));
    PlayerViewModel player(urlOf(video));
    QVideoSink sink;
    // The back end's renderer waits while a frame is delivered: a seek sent
    // from inside the delivery holds the window. Seeks counted just before
    // and just after the player's own handler show where each one went out.
    int seeksBeforeDelivery = 0;
    int seeksSentInsideDelivery = 0;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged,
                     [&] { seeksBeforeDelivery = player.seeksSent(); });
    player.player()->setVideoOutput(&sink);
    qint64 lastFrameStart = -1;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, [&](const QVideoFrame &frame) {
        lastFrameStart = frame.startTime();
        seeksSentInsideDelivery += player.seeksSent() - seeksBeforeDelivery;
    });
    player.load(urlOf(video), true);
    ASSERT_TRUE(waitUntil([&player] { return player.fileDurationMS() > 0; }, 10000));
    ASSERT_TRUE(waitUntil([&player] { return player.player()->isSeekable(); }, 10000));
    player.play();
    mixer.play();
    ASSERT_TRUE(waitUntil([&sink] { return sink.videoFrame().isValid(); }, 10000));

    double target = 0;
    const int seeksBeforeDrag = player.seeksSent();
    for (int step = 0; step < 30; ++step) {
        target = 500.0 + step * 173.0;
        dragStep(mixer, player, target);
        if (step == 0) {
            // While playing a picture is always on its way: the first seek
            // waits for its delivery instead of going out at once.
            EXPECT_EQ(player.seeksSent(), seeksBeforeDrag);
        }
        // One drag step per frame of a 60 Hz display.
        TarnwickTest::processEventsFor(16);
        EXPECT_LE(player.seeksInFlight(), 1);
    }
    ASSERT_TRUE(waitUntil([&player] { return player.seeksInFlight() == 0; }, 10000));

    EXPECT_EQ(player.maxSeeksInFlight(), 1);
    EXPECT_EQ(seeksSentInsideDelivery, 0);
    EXPECT_GE(player.seeksSent(), 2);
    EXPECT_LE(player.seeksSent(), 30);
    EXPECT_NEAR(mixer.currentDuration(), target, 1);
    EXPECT_NEAR(double(player.player()->position()), target, 100);
    EXPECT_NEAR(player.currentTime(), target, 100);
    // The picture shown is the last target's.
    EXPECT_TRUE(waitUntil(
        [&] { return lastFrameStart >= 0 && std::abs(lastFrameStart / 1000.0 - target) <= 100; },
        5000))
        << lastFrameStart;
}

TEST_F(PlayerSeekTest, AudioInputSeeksOnceItsPositionHasArrived)
{
    PlayerViewModel player(urlOf(media.mp3Tone("audio.mp3", {.seconds = 4})));
    ASSERT_TRUE(waitUntil([&player] { return player.fileDurationMS() > 0; }, 10000));
    ASSERT_TRUE(waitUntil([&player] { return player.player()->isSeekable(); }, 10000));
    for (const double target : {300.0, 900.0, 1500.0, 2100.0}) {
        player.seekBy(target);
    }
    EXPECT_EQ(player.currentTime(), 2100);
    ASSERT_TRUE(waitUntil([&player] { return player.seeksInFlight() == 0; }, 10000));
    EXPECT_EQ(player.maxSeeksInFlight(), 1);
    EXPECT_NEAR(double(player.player()->position()), 2100, 1);
    EXPECT_EQ(player.currentTime(), 2100);
}

// A pause or play the back end passes through while a seek is on its way
// is not the user's: the button keeps showing what was asked for.
TEST_F(PlayerSeekTest, StatesPassedThroughDuringASeekLeaveTheAskedState)
{
    const auto video = media.mp4WithSound("clip.mp4", 4, "320x240");
    PlayerViewModel player(urlOf(video));
    QVideoSink sink;
    loadInto(player, sink, video);
    ASSERT_TRUE(waitUntil([&player] { return player.fileDurationMS() > 0; }, 10000));
    ASSERT_TRUE(waitUntil([&player] { return player.player()->isSeekable(); }, 10000));
    player.play();
    ASSERT_TRUE(waitUntil([&sink] { return sink.videoFrame().isValid(); }, 10000));

    // A seek waits for its frame.
    player.seekBy(2000);
    ASSERT_EQ(player.seeksInFlight(), 1);
    Q_EMIT player.player()->playbackStateChanged(QMediaPlayer::PausedState);
    EXPECT_EQ(player.playerState(), PlayerState::play);

    ASSERT_TRUE(waitUntil([&player] { return player.seeksInFlight() == 0; }, 10000));
    // Once the seek has arrived, what the back end reports counts again.
    Q_EMIT player.player()->playbackStateChanged(QMediaPlayer::PausedState);
    EXPECT_EQ(player.playerState(), PlayerState::pause);
}

TEST_F(PlayerSeekTest, ALoadedVideoShowsItsFirstFrameBeforePlay)
{
    const auto video = media.mp4WithSound("first.mp4", 3, "320x240");
    PlayerViewModel player(urlOf(video));
    QVideoSink sink;
    loadInto(player, sink, video);

    ASSERT_TRUE(waitUntil([&sink] { return sink.videoFrame().isValid(); }, 10000));
    EXPECT_LE(sink.videoFrame().startTime(), 100000);
    EXPECT_EQ(player.playerState(), PlayerState::pause);
    EXPECT_EQ(player.currentTime(), 0);
}
