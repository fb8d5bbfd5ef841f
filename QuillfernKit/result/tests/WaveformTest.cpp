#include "MessageCapture.h"
#include "WaveformSampler.h"
#include "WaveformViewModel.h"

#include "QtWait.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QThread>

#include <fstream>
#include <iterator>

using QuillfernKit::WaveformSampler;
using QuillfernKit::WaveformViewModel;
using TarnwickTest::TempFolder;
using TarnwickTest::TestMedia;
using TarnwickTest::waitUntil;

namespace {

// A stereo tone of an exact number of frames, in the given container.
std::filesystem::path exactTone(const TestMedia &media, long long frames, const std::string &name,
                                const std::vector<std::string> &codec)
{
    std::vector<std::string> args = {"-f",  "lavfi",
                                     "-i",  "sine=frequency=440:sample_rate=44100",
                                     "-af", "atrim=end_sample=" + std::to_string(frames),
                                     "-ac", "2"};
    args.insert(args.end(), codec.begin(), codec.end());
    return media.generate(args, name);
}

// Channel 0 of a file as raw floats, decoded by ffmpeg itself.
std::vector<float> channelZero(const TestMedia &media, const std::filesystem::path &file)
{
    const auto raw = media.generate(
        {"-i", file.string(), "-af", "pan=mono|c0=c0", "-f", "f32le", "-c:a", "pcm_f32le"},
        file.filename().string() + ".f32");
    std::ifstream in(raw, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<float> values(bytes.size() / sizeof(float));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
    return values;
}

QUrl urlOf(const std::filesystem::path &path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

} // namespace

TEST(WaveformSampler, CountsFollowTheStrideLimit)
{
    TempFolder folder;
    TestMedia media(folder.path());
    struct Case
    {
        long long frames;
        std::size_t expected;
    };
    const std::vector<Case> cases = {
        {5000, 5000}, {19999, 19999}, {20000, 10000}, {29999, 15000}, {441000, 10023}};
    for (const Case &c : cases) {
        for (const auto &[extension, codec] :
             std::vector<std::pair<std::string, std::vector<std::string>>>{
                 {"wav", {"-c:a", "pcm_s16le"}}, {"mp3", {"-c:a", "libmp3lame", "-b:a", "128k"}}}) {
            SCOPED_TRACE(std::to_string(c.frames) + "." + extension);
            const auto file =
                exactTone(media, c.frames, std::to_string(c.frames) + "." + extension, codec);
            EXPECT_EQ(WaveformSampler::readSamples(file.string(), 10000).size(), c.expected);
        }
    }
    const auto empty = exactTone(media, 0, "empty.wav", {"-c:a", "pcm_s16le"});
    EXPECT_TRUE(WaveformSampler::readSamples(empty.string(), 10000).empty());
}

TEST(WaveformSampler, PicksRawChannelZeroValuesAtTheStride)
{
    TempFolder folder;
    TestMedia media(folder.path());
    for (const std::string name : {"long.wav", "long.mp3"}) {
        SCOPED_TRACE(name);
        const auto file =
            exactTone(media, 88200, name,
                      name.ends_with("wav") ? std::vector<std::string>{"-c:a", "pcm_f32le"}
                                            : std::vector<std::string>{"-c:a", "libmp3lame"});
        const std::vector<float> all = channelZero(media, file);
        ASSERT_EQ(all.size(), 88200u);
        const std::vector<float> samples = WaveformSampler::readSamples(file.string(), 10000);
        ASSERT_EQ(samples.size(), 11025u); // step 8
        for (std::size_t i = 0; i < samples.size(); ++i) {
            ASSERT_FLOAT_EQ(samples[i], all[i * 8]) << "at " << i;
        }
        EXPECT_LT(*std::min_element(samples.begin(), samples.end()), -0.05f);
    }
}

TEST(WaveformSampler, AMisstatedLengthStillGivesTheExactStride)
{
    TempFolder folder;
    TestMedia media(folder.path());
    // Without a length header the container guesses from the first frames'
    // bit rate: 1 s at 320 kbit/s followed by 10 s at 32 kbit/s looks like 2.6 s.
    const auto fast =
        media.generate({"-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-ac", "2", "-c:a",
                        "libmp3lame", "-b:a", "320k", "-write_xing", "0"},
                       "fast.mp3");
    const auto slow =
        media.generate({"-f", "lavfi", "-i", "sine=frequency=440:duration=10", "-ac", "2", "-c:a",
                        "libmp3lame", "-b:a", "32k", "-write_xing", "0", "-id3v2_version", "0"},
                       "slow.mp3");
    const auto joined = folder.file("joined.mp3");
    {
        std::ofstream out(joined, std::ios::binary);
        out << std::ifstream(fast, std::ios::binary).rdbuf()
            << std::ifstream(slow, std::ios::binary).rdbuf();
    }
    const std::vector<float> all = channelZero(media, joined);
    ASSERT_GT(all.size(), 480000u);
    const std::size_t step = all.size() / 10000;
    const std::vector<float> samples = WaveformSampler::readSamples(joined.string(), 10000);
    ASSERT_EQ(samples.size(), (all.size() + step - 1) / step);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        ASSERT_FLOAT_EQ(samples[i], all[i * step]) << "at " << i;
    }
}

TEST(WaveformSampler, OnlyTheFirstChannelCounts)
{
    TempFolder folder;
    TestMedia media(folder.path());
    const auto silentLeft =
        media.generate({"-f", "lavfi", "-i", "aevalsrc=exprs=0|sin(2*PI*440*t):s=44100:d=0.5",
                        "-c:a", "pcm_s16le"},
                       "right.wav");
    const auto negativeLeft = media.generate(
        {"-f", "lavfi", "-i", "aevalsrc=exprs=-0.5|0.5:s=44100:d=0.5", "-c:a", "pcm_s16le"},
        "negative.wav");
    const auto zeros = WaveformSampler::readSamples(silentLeft.string(), 10000);
    ASSERT_EQ(zeros.size(), 11025u);
    EXPECT_TRUE(std::all_of(zeros.begin(), zeros.end(), [](float v) { return v == 0.0f; }));
    const auto negatives = WaveformSampler::readSamples(negativeLeft.string(), 10000);
    ASSERT_EQ(negatives.size(), 11025u);
    EXPECT_TRUE(
        std::all_of(negatives.begin(), negatives.end(), [](float v) { return v == -0.5f; }));
}

TEST(WaveformSampler, RejectsFilesWithoutAudio)
{
    TempFolder folder;
    TestMedia media(folder.path());
    EXPECT_THROW(WaveformSampler::readSamples(media.corruptFile("bad.mp3").string(), 10000),
                 WaveformSampler::Error);
    EXPECT_THROW(WaveformSampler::readSamples(media.silentVideo("mute.mp4", 1).string(), 10000),
                 WaveformSampler::Error);
    EXPECT_THROW(WaveformSampler::readSamples(folder.file("missing.wav").string(), 10000),
                 WaveformSampler::Error);
}

TEST(WaveformViewModel, PublishesDurationAtOnceAndSamplesLaterOnTheMainThread)
{
    TempFolder folder;
    TestMedia media(folder.path());
    const double exact = 29999.0 / 44100 * 1000;
    for (const auto &[name, codec] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"tone.wav", {"-c:a", "pcm_s16le"}}, {"tone.mp3", {"-c:a", "libmp3lame"}}}) {
        SCOPED_TRACE(name);
        WaveformViewModel model(urlOf(exactTone(media, 29999, name, codec)));
        EXPECT_TRUE(model.isLoading());
        // The header's length at once (an MP3's includes the encoder's padding) ...
        EXPECT_NEAR(model.fileDuration(), exact, 80);
        bool publishedOnMainThread = false;
        QObject::connect(&model, &WaveformViewModel::samplesChanged, [&publishedOnMainThread] {
            publishedOnMainThread =
                QThread::currentThread() == QCoreApplication::instance()->thread();
        });
        ASSERT_TRUE(waitUntil([&model] { return !model.isLoading(); }, 10000));
        EXPECT_EQ(model.samples().size(), 15000);
        EXPECT_TRUE(publishedOnMainThread);
        // ... and the decoded length once the samples are in.
        EXPECT_NEAR(model.fileDuration(), exact, 1e-6);
    }
}

TEST(WaveformViewModel, UnreadableAudioEndsLoadingWithoutSamples)
{
    TempFolder folder;
    TestMedia media(folder.path());
    struct Case
    {
        std::filesystem::path file;
        double duration;
    };
    const std::vector<Case> cases = {{media.corruptFile("bad.mp3"), 0},
                                     {media.silentVideo("mute.mp4", 2), 2000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        const MessageCapture messages;
        WaveformViewModel model(urlOf(c.file));
        EXPECT_NEAR(model.fileDuration(), c.duration, 50);
        ASSERT_TRUE(waitUntil([&model] { return !model.isLoading(); }, 10000));
        EXPECT_TRUE(model.samples().isEmpty());
        EXPECT_EQ(messages.linesStartingWith("Error loading audio: ").size(), 1);
    }
}

TEST(WaveformViewModel, ANewFileReplacesTheReadStillRunning)
{
    TempFolder folder;
    TestMedia media(folder.path());
    const auto longer = media.mp3Tone("long.mp3", {.seconds = 20});
    const auto shorter = exactTone(media, 5000, "short.wav", {"-c:a", "pcm_s16le"});
    WaveformViewModel model;
    int publications = 0;
    QObject::connect(&model, &WaveformViewModel::samplesChanged,
                     [&publications] { ++publications; });
    model.setAudioURL(urlOf(longer));
    model.setAudioURL(urlOf(shorter));
    ASSERT_TRUE(waitUntil([&model] { return !model.isLoading(); }, 10000));
    TarnwickTest::processEventsFor(300);
    EXPECT_EQ(model.samples().size(), 5000);
    EXPECT_EQ(publications, 1);
    EXPECT_NEAR(model.fileDuration(), 5000.0 / 44100 * 1000, 1e-6);
}

TEST(WaveformViewModel, AnUnreadableNewFileDropsThePreviousFilesSamples)
{
    TempFolder folder;
    TestMedia media(folder.path());
    const auto readable = exactTone(media, 5000, "tone.wav", {"-c:a", "pcm_s16le"});
    const MessageCapture messages;
    WaveformViewModel model(urlOf(readable));
    ASSERT_TRUE(waitUntil([&model] { return !model.isLoading(); }, 10000));
    ASSERT_EQ(model.samples().size(), 5000);
    int publications = 0;
    QObject::connect(&model, &WaveformViewModel::samplesChanged,
                     [&publications] { ++publications; });
    model.setAudioURL(urlOf(media.corruptFile("bad.mp3")));
    ASSERT_TRUE(waitUntil([&model] { return !model.isLoading(); }, 10000));
    EXPECT_TRUE(model.samples().isEmpty());
    EXPECT_EQ(publications, 1);
}
