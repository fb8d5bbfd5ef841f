#include "FFmpegManager.h"
#include "FFmpegManagerDelegate.h"
#include "FFmpegWorkerService.h"
#include "QtWait.h"
#include "RunResult.h"
#include "ScopedEnvironment.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <filesystem>
#include <thread>

using Tarnwick::FFmpegWorkerService;
using TarnwickTest::RunResult;
using TarnwickTest::ScopedEnvironment;
using TarnwickTest::TempFolder;
using TarnwickTest::TestMedia;
using TarnwickTest::waitUntil;

namespace {

std::vector<std::string> toMp3(const std::filesystem::path &in, const std::filesystem::path &out)
{
    return {"-hide_banner", "-i", in.string(), "-c:a", "libmp3lame", "-b:a", "128k", out.string()};
}

} // namespace

class FFmpegWorkerServiceRun : public testing::Test
{
protected:
    TempFolder folder;
    TestMedia media{folder.path()};
    FFmpegWorkerService service;
};

TEST_F(FFmpegWorkerServiceRun, FFmpegCompletesOnTheMainThreadWithItsLog)
{
    const auto tone = media.wavTone("tone.wav", {.seconds = 1.5});
    RunResult result;
    service.executeFFmpeg(toMp3(tone, folder.file("tone.mp3")), result.recorder());
    EXPECT_FALSE(result.done); // returns at once
    ASSERT_TRUE(waitUntil([&] { return result.done; }, 20000));
    EXPECT_TRUE(result.success);
    EXPECT_TRUE(result.onMainThread);
    EXPECT_NE(result.output.find("Duration: 00:00:01.50"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder.file("tone.mp3")));
}

TEST_F(FFmpegWorkerServiceRun, ProgressOfARealRunReachesOneHundred)
{
    const auto tone = media.wavTone("long.wav", {.seconds = 6.5});
    RunResult result;
    service.executeFFmpeg(toMp3(tone, folder.file("long.mp3")), result.recorder());
    ASSERT_TRUE(waitUntil([&] { return result.done; }, 20000));
    ASSERT_TRUE(result.success);
    TarnwickTest::processEventsFor(50);
    EXPECT_EQ(service.inputFileDuration(), 6000); // "00:00:06.50," keeps whole seconds
    EXPECT_EQ(service.getProgress(), 100.0);
}

TEST_F(FFmpegWorkerServiceRun, FFprobeCompletesOnTheCallingThreadBeforeReturning)
{
    const auto tone = media.mp3Tone("probe me.mp3", {.seconds = 1});
    std::atomic<int> calls = 0;
    bool sameThread = false;
    bool calledBeforeReturn = false;
    std::string output;
    std::thread caller([&] {
        const auto callerId = std::this_thread::get_id();
        service.executeFFprobe(
            {"-v", "quiet", "-print_format", "json", "-show_format", tone.string()},
            [&](bool success, const std::string &text) {
                EXPECT_TRUE(success);
                sameThread = std::this_thread::get_id() == callerId;
                output = text;
                ++calls;
            });
        calledBeforeReturn = calls == 1;
    });
    caller.join();
    EXPECT_TRUE(calledBeforeReturn);
    EXPECT_TRUE(sameThread);
    TarnwickTest::processEventsFor(100);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(output.find("\"format_name\": \"mp3\""), std::string::npos);
    EXPECT_EQ(service.getProgress(), 0.0); // a probe touches no progress
    EXPECT_EQ(service.inputFileDuration(), 0);
}

TEST_F(FFmpegWorkerServiceRun, CancelEndsALongRunWithinOneSecond)
{
    RunResult result;
    service.executeFFmpeg({"-hide_banner", "-re", "-f", "lavfi", "-i", "sine=duration=600", "-c:a",
                           "libmp3lame", folder.file("endless.mp3").string()},
                          result.recorder());
    TarnwickTest::processEventsFor(700);
    ASSERT_FALSE(result.done);
    QElapsedTimer timer;
    timer.start();
    service.cancel();
    ASSERT_TRUE(waitUntil([&] { return result.done; }, 1000));
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_FALSE(result.success);
    EXPECT_TRUE(result.onMainThread);
}

TEST_F(FFmpegWorkerServiceRun, ExistingOutputWithoutOverwriteFlagFailsQuickly)
{
    const auto tone = media.wavTone("in.wav", {.seconds = 1});
    const auto existing = media.mp3Tone("existing.mp3", {.seconds = 1});
    const auto sizeBefore = std::filesystem::file_size(existing);
    RunResult result;
    QElapsedTimer timer;
    timer.start();
    service.executeFFmpeg(toMp3(tone, existing), result.recorder());
    ASSERT_TRUE(waitUntil([&] { return result.done; }, 5000));
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_FALSE(result.success);
    EXPECT_NE(result.output.find("already exists"), std::string::npos) << result.output;
    EXPECT_EQ(std::filesystem::file_size(existing), sizeBefore);
}

TEST_F(FFmpegWorkerServiceRun, MissingProgramFailsAtOnceWithAnErrorLine)
{
    ScopedEnvironment missing("TARNWICK_FFMPEG", "/nonexistent/ffmpeg");
    testing::internal::CaptureStdout();
    RunResult result;
    service.executeFFmpeg({"-version"}, result.recorder());
    const bool done = waitUntil([&] { return result.done; }, 2000);
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(done);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(printed.rfind("ERROR: ", 0), 0u) << printed;
    EXPECT_NE(printed.find("/nonexistent/ffmpeg"), std::string::npos);
}

TEST_F(FFmpegWorkerServiceRun, MissingProbeFailsAtOnce)
{
    ScopedEnvironment missing("TARNWICK_FFPROBE", "/nonexistent/ffprobe");
    testing::internal::CaptureStdout();
    bool success = true;
    int calls = 0;
    service.executeFFprobe({"-version"}, [&](bool ok, const std::string &) {
        success = ok;
        ++calls;
    });
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(success);
    EXPECT_EQ(printed.rfind("ERROR: ", 0), 0u) << printed;
}

TEST_F(FFmpegWorkerServiceRun, OverlappingRunsEachReportTheirOwnOutcome)
{
    const auto good = media.wavTone("good.wav", {.seconds = 2});
    RunResult slow;
    RunResult failing;
    service.executeFFmpeg(toMp3(good, folder.file("good.mp3")), slow.recorder());
    service.executeFFmpeg({"-hide_banner", "-i", folder.file("absent.wav").string(),
                           folder.file("never.mp3").string()},
                          failing.recorder());
    ASSERT_TRUE(waitUntil([&] { return slow.done && failing.done; }, 20000));
    EXPECT_TRUE(slow.success);
    EXPECT_FALSE(failing.success);
    EXPECT_NE(slow.output.find("good.wav"), std::string::npos);
    EXPECT_EQ(slow.output.find("absent.wav"), std::string::npos);
    EXPECT_NE(failing.output.find("absent.wav"), std::string::npos);
}

TEST_F(FFmpegWorkerServiceRun, ArgumentsReachTheProgramUnchanged)
{
    const auto tone = media.wavTone("a b;$(touch pwned)'\".wav", {.seconds = 1});
    RunResult result;
    service.executeFFmpeg(toMp3(tone, folder.file("out `x` *.mp3")), result.recorder());
    ASSERT_TRUE(waitUntil([&] { return result.done; }, 20000));
    EXPECT_TRUE(result.success) << result.output;
    EXPECT_TRUE(std::filesystem::exists(folder.file("out `x` *.mp3")));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

namespace {

class RecordingDelegate : public Tarnwick::FFmpegManagerDelegate
{
public:
    void ffmpegLogReceived(std::optional<int32_t> returnCode,
                           const std::optional<std::string> &message) override
    {
        codes.push_back(returnCode.value_or(-2));
        messages.push_back(message.value_or(""));
        onMainThread &= QThread::currentThread() == QCoreApplication::instance()->thread();
    }
    void ffmpegStatisticsReceived(const Tarnwick::FFmpegStatistics &statistics) override
    {
        lastStatisticsTime = statistics.timeMilliseconds;
    }
    std::vector<int32_t> codes;
    std::vector<std::string> messages;
    double lastStatisticsTime = 0;
    bool onMainThread = true;
};

} // namespace

TEST_F(FFmpegWorkerServiceRun, LogArrivesLineByLineOnTheMainThread)
{
    const auto tone = media.wavTone("lines.wav", {.seconds = 2});
    RecordingDelegate delegate;
    Tarnwick::FFmpegManager manager;
    manager.setProgressDelegate(&delegate);
    bool done = false;
    manager.executeFFmpegAsync(toMp3(tone, folder.file("lines.mp3")),
                               [&](bool, const std::optional<std::string> &) { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }, 20000));
    TarnwickTest::processEventsFor(50);
    ASSERT_FALSE(delegate.messages.empty());
    EXPECT_TRUE(delegate.onMainThread);
    for (const std::string &message : delegate.messages) {
        EXPECT_FALSE(message.empty());
        EXPECT_EQ(message.find_first_of("\r\n"), std::string::npos) << message;
    }
    EXPECT_EQ(delegate.codes.front(), -1);                  // no return code while the job runs
    EXPECT_NEAR(delegate.lastStatisticsTime, 2000.0, 50.0); // the encoder pads a few ms
}
