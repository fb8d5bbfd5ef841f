#include "PlayerViewModel.h"
#include "MessageCapture.h"
#include "WaveformViewModel.h"

#include "ChildProcess.h"
#include "FFmpegWorkerService.h"
#include "QtWait.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>
#include <QAudioOutput>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <optional>

using QuillfernKit::PlayerState;
using QuillfernKit::PlayerViewModel;
using QuillfernKit::WaveformViewModel;
using TarnwickTest::ChildProcess;
using TarnwickTest::TempFolder;
using TarnwickTest::TestMedia;
using TarnwickTest::waitUntil;

namespace {

QUrl urlOf(const std::filesystem::path &path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

// The hash of one stream's packets, as they are stored.
std::string packetHash(const std::filesystem::path &file, const std::string &stream)
{
    const auto result =
        ChildProcess::run({"ffmpeg", "-v", "error", "-nostdin", "-i", file.string(), "-map", stream,
                           "-c", "copy", "-f", "streamhash", "-hash", "md5", "-"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const auto equals = result.out.find('=');
    return equals == std::string::npos ? std::string() : result.out.substr(equals);
}

QJsonArray streamsOf(const QString &file)
{
    return QJsonDocument::fromJson(
               QByteArray::fromStdString(TestMedia::probeJson(file.toStdString())))
        .object()
        .value("streams")
        .toArray();
}

struct SeparateAudioResult
{
    bool done = false;
    std::optional<QUrl> item;
};

SeparateAudioResult combine(QuillfernKit::FFmpegWorkerProtocol &runner,
                            const std::filesystem::path &video, const std::filesystem::path &audio)
{
    SeparateAudioResult result;
    PlayerViewModel::loadVideoWithSeparateAudio(runner, urlOf(video), urlOf(audio),
                                                [&result](const std::optional<QUrl> &item) {
                                                    result.done = true;
                                                    result.item = item;
                                                });
    waitUntil([&result] { return result.done; }, 20000);
    return result;
}

bool waitForDuration(const PlayerViewModel &model)
{
    return waitUntil([&model] { return model.fileDurationMS() > 0; }, 10000);
}

bool waitForState(const PlayerViewModel &model, PlayerState state, int timeoutMs = 10000)
{
    return waitUntil([&model, state] { return model.playerState() == state; }, timeoutMs);
}

class PlayerViewModelTest : public testing::Test
{
protected:
    TempFolder folder;
    TestMedia media{folder.path()};
};

} // namespace

TEST_F(PlayerViewModelTest, PlaysMp3AndMp4ToTheirEnd)
{
    const std::vector<std::filesystem::path> files = {media.mp3Tone("tone.mp3", {.seconds = 1.5}),
                                                      media.mp4WithSound("clip.mp4", 1.5)};
    for (const auto &file : files) {
        SCOPED_TRACE(file.filename().string());
        PlayerViewModel model(urlOf(file));
        ASSERT_TRUE(waitForDuration(model));
        EXPECT_NEAR(model.fileDurationMS(), 1500, 120);
        EXPECT_EQ(model.playerState(), PlayerState::pause);

        double highest = 0;
        bool withinBounds = true;
        QObject::connect(&model, &PlayerViewModel::currentTimeChanged, [&] {
            withinBounds = withinBounds && model.currentTime() >= 0 &&
                           model.currentTime() <= model.fileDurationMS();
            highest = std::max(highest, model.currentTime());
        });
        model.play();
        EXPECT_EQ(model.playerState(), PlayerState::play);
        EXPECT_TRUE(waitUntil([&model] { return model.currentTime() > 300; }, 5000));
        ASSERT_TRUE(waitForState(model, PlayerState::finish));
        EXPECT_TRUE(withinBounds);
        EXPECT_GT(highest, 1000);

        model.pause();
        EXPECT_EQ(model.playerState(), PlayerState::finish);
        model.togglePlayPause();
        EXPECT_EQ(model.playerState(), PlayerState::play);
        EXPECT_TRUE(waitUntil([&model] { return model.player()->position() < 500; }, 3000));
        model.pause();
        EXPECT_EQ(model.playerState(), PlayerState::pause);
    }
}

TEST_F(PlayerViewModelTest, SeekRulesBeforeAndAfterTheDurationIsKnown)
{
    PlayerViewModel model(urlOf(media.mp3Tone("seek.mp3", {.seconds = 2})));
    ASSERT_EQ(model.fileDurationMS(), 0);
    model.seekTo(500);
    EXPECT_EQ(model.player()->position(), 0);

    ASSERT_TRUE(waitForDuration(model));
    // The player can know the length a little before it can seek; a busy
    // machine stretches that.
    ASSERT_TRUE(waitUntil([&model] { return model.player()->isSeekable(); }, 10000));
    const double duration = model.fileDurationMS();
    struct Case
    {
        std::string name;
        std::function<void()> seek;
        double expected;
    };
    const std::vector<Case> cases = {
        {"seekTo inside", [&] { model.seekTo(800); }, 800},
        {"seekTo past the end is ignored", [&] { model.seekTo(duration + 1); }, 800},
        {"seekTo before zero is ignored", [&] { model.seekTo(-1); }, 800},
        {"seekBy past the end lands at the end", [&] { model.seekBy(duration + 5000); }, duration},
        {"seekBy before zero lands at zero", [&] { model.seekBy(-300); }, 0},
        {"seekBy inside", [&] { model.seekBy(1234); }, 1234},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.seek();
        EXPECT_TRUE(waitUntil(
            [&] { return std::abs(double(model.player()->position()) - c.expected) <= 1; }, 3000))
            << model.player()->position();
        EXPECT_TRUE(
            waitUntil([&] { return std::abs(model.currentTime() - c.expected) <= 1; }, 3000))
            << model.currentTime();
    }
}

TEST_F(PlayerViewModelTest, RateWaitsForPlayWhilePausedAndAppliesAtOnceWhilePlaying)
{
    PlayerViewModel model(urlOf(media.mp3Tone("rate.mp3", {.seconds = 2})));
    ASSERT_TRUE(waitForDuration(model));
    model.setRate(1.5f);
    EXPECT_EQ(model.player()->playbackRate(), 1.0);
    model.play();
    EXPECT_EQ(model.player()->playbackRate(), 1.5);
    model.setRate(2.0f);
    EXPECT_EQ(model.player()->playbackRate(), 2.0);
    model.pause();
}

TEST_F(PlayerViewModelTest, MuteSwitchAndPlayerMutingStayTogether)
{
    PlayerViewModel model(urlOf(media.mp3Tone("mute.mp3", {.seconds = 1})));
    QAudioOutput *output = model.player()->audioOutput();
    ASSERT_NE(output, nullptr);
    model.toggleMute();
    EXPECT_TRUE(model.isMuted());
    EXPECT_TRUE(output->isMuted());
    model.toggleMute();
    EXPECT_FALSE(model.isMuted());
    EXPECT_FALSE(output->isMuted());

    model.load(urlOf(media.mp4WithSound("picture.mp4", 1)), true);
    EXPECT_TRUE(model.isMuted());
    EXPECT_TRUE(output->isMuted());
    EXPECT_EQ(model.currentTime(), 0);
    model.toggleMute();
    EXPECT_FALSE(output->isMuted());
    EXPECT_FALSE(model.isMuted());
}

TEST_F(PlayerViewModelTest, CorruptFileEndsInError)
{
    const MessageCapture messages;
    PlayerViewModel model(urlOf(media.corruptFile("broken.mp3")));
    ASSERT_TRUE(waitForState(model, PlayerState::error));
    EXPECT_EQ(model.fileDurationMS(), 0);
    EXPECT_EQ(messages.linesStartingWith("Failed to load duration: ").size(), 1);
    model.pause();
    EXPECT_EQ(model.playerState(), PlayerState::pause);
}

TEST_F(PlayerViewModelTest, WithoutAPlayerOnlyTheStateChanges)
{
    PlayerViewModel model;
    EXPECT_EQ(model.player(), nullptr);
    model.seekBy(100);
    model.toggleMute();
    EXPECT_TRUE(model.isMuted());
    model.play();
    EXPECT_EQ(model.playerState(), PlayerState::play);
    model.onFinish();
    model.onPause();
    EXPECT_EQ(model.playerState(), PlayerState::finish);
    model.onError();
    EXPECT_EQ(model.playerState(), PlayerState::error);

    WaveformViewModel waveform;
    waveform.observePlayer(&model);
    TarnwickTest::processEventsFor(120);
    EXPECT_EQ(waveform.playerProgress(), 0);
}

TEST_F(PlayerViewModelTest, WaveformFollowsThePlayerOnce)
{
    PlayerViewModel model(urlOf(media.mp3Tone("follow.mp3", {.seconds = 1.5})));
    ASSERT_TRUE(waitForDuration(model));
    WaveformViewModel waveform;
    waveform.observePlayer(&model);
    waveform.observePlayer(&model);
    double highest = 0;
    bool withinItem = true;
    QObject::connect(&waveform, &WaveformViewModel::playerProgressChanged, [&] {
        highest = std::max(highest, waveform.playerProgress());
        withinItem = withinItem && waveform.playerProgress() <= model.player()->duration();
    });
    model.play();
    ASSERT_TRUE(waitForState(model, PlayerState::finish));
    TarnwickTest::processEventsFor(120);
    EXPECT_TRUE(withinItem);
    EXPECT_GT(highest, 1000);
}

TEST_F(PlayerViewModelTest, SeparateAudioReplacesTheVideosSoundByStreamCopy)
{
    Tarnwick::FFmpegWorkerService runner;
    const auto audio = media.mp3Tone("denoised.mp3", {.frequency = 660, .seconds = 2});
    const std::vector<std::filesystem::path> videos = {media.mp4WithSound("with-sound.mp4", 2),
                                                       media.silentVideo("silent.mp4", 2)};
    for (const auto &video : videos) {
        SCOPED_TRACE(video.filename().string());
        const SeparateAudioResult result = combine(runner, video, audio);
        ASSERT_TRUE(result.done);
        ASSERT_TRUE(result.item);
        const QString working = result.item->toLocalFile();
        EXPECT_EQ(working, PlayerViewModel::separateAudioWorkingFile());
        const QJsonArray streams = streamsOf(working);
        ASSERT_EQ(streams.size(), 2);
        EXPECT_EQ(streams[0].toObject().value("codec_type").toString(), "video");
        EXPECT_EQ(streams[1].toObject().value("codec_type").toString(), "audio");
        EXPECT_EQ(streams[1].toObject().value("codec_name").toString(), "mp3");
        EXPECT_EQ(packetHash(working.toStdString(), "0:v:0"), packetHash(video, "0:v:0"));
        EXPECT_EQ(packetHash(working.toStdString(), "0:a:0"), packetHash(audio, "0:a:0"));
        EXPECT_EQ(QFileInfo(QFileInfo(working).absolutePath()).permissions() &
                      (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                  0);

        PlayerViewModel model(urlOf(video));
        model.load(*result.item, false);
        ASSERT_TRUE(waitForDuration(model));
        EXPECT_NEAR(model.fileDurationMS(), 2000, 150);
    }
}

TEST_F(PlayerViewModelTest, SeparateAudioWithoutAnAudioTrackGivesNoItem)
{
    Tarnwick::FFmpegWorkerService runner;
    const MessageCapture messages;
    const SeparateAudioResult result =
        combine(runner, media.mp4WithSound("clip.mp4", 1), media.silentVideo("no-audio.mp4", 1));
    ASSERT_TRUE(result.done);
    EXPECT_FALSE(result.item);
    EXPECT_EQ(messages.linesStartingWith("ERROR: Failed to load separate audio track").size(), 1);
}

TEST_F(PlayerViewModelTest, SeparateAudioKeepsThePicturesRotation)
{
    Tarnwick::FFmpegWorkerService runner;
    const auto upright = media.mp4WithSound("upright.mp4", 1);
    const auto rotated = media.generate(
        {"-i", upright.string(), "-c", "copy", "-metadata:s:v:0", "rotate=90"}, "rotated.mp4");
    const SeparateAudioResult result =
        combine(runner, rotated, media.mp3Tone("audio.mp3", {.seconds = 1}));
    ASSERT_TRUE(result.item);
    const auto rotationOf = [](const QString &file) {
        return streamsOf(file)[0].toObject().value("side_data_list")[0].toObject().value(
            "rotation");
    };
    ASSERT_EQ(rotationOf(QString::fromStdString(rotated.string())).toInt(), 90);
    EXPECT_EQ(rotationOf(result.item->toLocalFile()).toInt(), 90);
}
