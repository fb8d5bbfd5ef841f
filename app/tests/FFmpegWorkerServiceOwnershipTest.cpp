#include "ChildProcess.h"
#include "FFmpegWorkerService.h"
#include "FFprobeTimeLimit.h"
#include "QtWait.h"
#include "RunResult.h"
#include "ScopedEnvironment.h"
#include "StandInProgram.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <atomic>
#include <charconv>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

using Tarnwick::FFmpegWorkerService;
using TarnwickTest::RunResult;
using TarnwickTest::ScopedEnvironment;
using TarnwickTest::StandInProgram;
using TarnwickTest::TempFolder;
using TarnwickTest::TestMedia;
using TarnwickTest::waitUntil;

namespace {

const QString timeLimitKey = QStringLiteral("ffprobeTimeoutSeconds");

// Sets one value of the program's settings for its lifetime.
class ScopedSetting
{
public:
    ScopedSetting(const QString &key, const QVariant &value) : m_key(key)
    {
        QSettings().setValue(key, value);
    }
    ~ScopedSetting() { QSettings().remove(m_key); }
    ScopedSetting(const ScopedSetting &) = delete;
    ScopedSetting &operator=(const ScopedSetting &) = delete;

private:
    QString m_key;
};

// What a probe reported on the thread that waited for it.
struct ProbeResult
{
    std::atomic<bool> done = false;
    std::atomic<bool> success = true;
    std::atomic<bool> onCallingThread = false;
};

void probeInto(FFmpegWorkerService &service, ProbeResult &result)
{
    const std::thread::id caller = std::this_thread::get_id();
    service.executeFFprobe({"-version"}, [&result, caller](bool ok, const std::string &) {
        result.success = ok;
        result.onCallingThread = std::this_thread::get_id() == caller;
        result.done = true;
    });
}

std::optional<double> durationSeconds(const std::filesystem::path &file)
{
    const auto probed =
        TarnwickTest::ChildProcess::run({"ffprobe", "-v", "error", "-show_entries",
                                         "format=duration", "-of", "csv=p=0", file.string()});
    double seconds = 0;
    const std::string &text = probed.out;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (probed.exitCode != 0 || error != std::errc() || end == text.data()) {
        return std::nullopt;
    }
    return seconds;
}

// Passes its arguments on to the real ffmpeg.
std::string realFFmpeg()
{
    const std::string path = QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).toStdString();
    return StandInProgram::shellQuoted(path) + " \"$@\"";
}

// A run of ffmpeg paced to real time, for about ten minutes.
std::vector<std::string> endlessEncode(const std::filesystem::path &out)
{
    return {"-hide_banner",      "-re",  "-f",         "lavfi",     "-i",
            "sine=duration=600", "-c:a", "libmp3lame", out.string()};
}

} // namespace

class FFmpegWorkerServiceOwnership : public testing::Test
{
protected:
    TempFolder folder;
    TestMedia media{folder.path()};
};

TEST_F(FFmpegWorkerServiceOwnership, CancellingOneServiceSparesTheRunOfAnother)
{
    const auto tone = media.wavTone("tone.wav", {.seconds = 3});
    const auto paced = [&](const std::string &out) {
        return std::vector<std::string>{
            "-hide_banner",           "-re", "-i", tone.string(), "-c:a", "libmp3lame",
            folder.file(out).string()};
    };
    FFmpegWorkerService cancelled;
    FFmpegWorkerService spared;
    RunResult cancelledRun;
    RunResult sparedRun;
    cancelled.executeFFmpeg(paced("cancelled.mp3"), cancelledRun.recorder());
    spared.executeFFmpeg(paced("spared.mp3"), sparedRun.recorder());
    ASSERT_TRUE(
        waitUntil([&] { return cancelled.getProgress() > 0 && spared.getProgress() > 0; }, 5000));

    cancelled.cancel();
    ASSERT_TRUE(waitUntil([&] { return cancelledRun.done; }, 1000));
    EXPECT_FALSE(cancelledRun.success);
    EXPECT_FALSE(sparedRun.done); // still running when the other one ended
    const double progressAtCancel = cancelled.getProgress();

    ASSERT_TRUE(waitUntil([&] { return sparedRun.done; }, 20000));
    EXPECT_TRUE(sparedRun.success) << sparedRun.output;
    EXPECT_TRUE(sparedRun.onMainThread);
    const std::optional<double> duration = durationSeconds(folder.file("spared.mp3"));
    ASSERT_TRUE(duration);
    EXPECT_NEAR(*duration, 3.0, 0.1);
    TarnwickTest::processEventsFor(50);
    EXPECT_EQ(spared.getProgress(), 100.0);
    EXPECT_EQ(cancelled.getProgress(), progressAtCancel); // the other run's log is not its own
    EXPECT_LT(progressAtCancel, 100.0);
}

TEST_F(FFmpegWorkerServiceOwnership, DestroyingAServiceStopsItsRunAndDropsItsCompletion)
{
    const StandInProgram ffmpeg(folder.path(), "ffmpeg", realFFmpeg());
    const ScopedEnvironment useStandIn("TARNWICK_FFMPEG", ffmpeg.path().string().c_str());
    auto service = std::make_unique<FFmpegWorkerService>();
    RunResult destroyedRun;
    service->executeFFmpeg(endlessEncode(folder.file("endless.mp3")), destroyedRun.recorder());
    // Its log is flowing, so some of it is still on its way when the service goes.
    ASSERT_TRUE(waitUntil([&] { return !service->lastLoggedMessage().empty(); }, 5000));
    ASSERT_TRUE(ffmpeg.isRunning());

    service.reset();
    EXPECT_TRUE(waitUntil([&] { return !ffmpeg.isRunning(); }, 1000));

    // A later run's completion comes after anything the stopped one could post.
    FFmpegWorkerService later;
    RunResult laterRun;
    later.executeFFmpeg({"-version"}, laterRun.recorder());
    ASSERT_TRUE(waitUntil([&] { return laterRun.done; }, 5000));
    EXPECT_TRUE(laterRun.success);
    EXPECT_FALSE(destroyedRun.done);
}

TEST_F(FFmpegWorkerServiceOwnership, DestroyingAServiceEndsItsProbeWaitingOnAWorker)
{
    const StandInProgram sleeper(folder.path(), "ffprobe", "sleep 30");
    const ScopedEnvironment useStandIn("TARNWICK_FFPROBE", sleeper.path().string().c_str());
    auto service = std::make_unique<FFmpegWorkerService>();
    ProbeResult probe;
    std::thread worker([waitingOn = service.get(), &probe] { probeInto(*waitingOn, probe); });
    ASSERT_TRUE(waitUntil([&] { return sleeper.isRunning(); }, 5000));

    service.reset();
    EXPECT_TRUE(waitUntil([&] { return probe.done.load(); }, 1000));
    worker.join();
    EXPECT_FALSE(probe.success);
    EXPECT_TRUE(probe.onCallingThread);
    EXPECT_FALSE(sleeper.isRunning());
}

class FFmpegWorkerServiceProbe : public testing::Test
{
protected:
    TempFolder folder;
    const StandInProgram sleeper{folder.path(), "ffprobe", "sleep 30"};
    const ScopedEnvironment useSleeper{"TARNWICK_FFPROBE", sleeper.path().string().c_str()};
    FFmpegWorkerService service;
};

TEST_F(FFmpegWorkerServiceProbe, ProbePastItsTimeLimitIsStoppedWithAnErrorLine)
{
    const ScopedSetting limit(timeLimitKey, 1);
    testing::internal::CaptureStdout();
    ProbeResult probe;
    QElapsedTimer timer;
    timer.start();
    probeInto(service, probe);
    const qint64 elapsed = timer.elapsed();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(probe.done);
    EXPECT_FALSE(probe.success);
    EXPECT_GE(elapsed, 900);
    EXPECT_LT(elapsed, 4000);
    EXPECT_EQ(printed.rfind("ERROR: ", 0), 0u) << printed;
    EXPECT_NE(printed.find(sleeper.path().string()), std::string::npos) << printed;
    ASSERT_TRUE(sleeper.pid());
    EXPECT_FALSE(sleeper.isRunning());
}

TEST_F(FFmpegWorkerServiceProbe, CancelFromTheMainThreadEndsAProbeWaitingOnAWorker)
{
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);
    ProbeResult probe;
    std::thread worker([this, &probe] { probeInto(service, probe); });
    ASSERT_TRUE(waitUntil([&] { return sleeper.isRunning(); }, 5000));
    const int ticksAtStart = ticks;
    EXPECT_TRUE(waitUntil([&] { return ticks >= ticksAtStart + 5; }, 2000));
    EXPECT_FALSE(probe.done);

    QElapsedTimer timer;
    timer.start();
    service.cancel();
    EXPECT_TRUE(waitUntil([&] { return probe.done.load(); }, 1000));
    EXPECT_LT(timer.elapsed(), 1000);
    worker.join();
    EXPECT_FALSE(probe.success);
    EXPECT_TRUE(probe.onCallingThread);
    EXPECT_FALSE(sleeper.isRunning());
}

TEST(FFprobeTimeLimit, ComesFromTheSettingsWithSixtySecondsOtherwise)
{
    struct Case
    {
        std::optional<QVariant> setting;
        std::chrono::milliseconds expected;
    };
    using std::chrono::milliseconds;
    const Case cases[] = {
        {std::nullopt, milliseconds(60000)},     {QVariant(1), milliseconds(1000)},
        {QVariant("2.5"), milliseconds(2500)},   {QVariant(0.25), milliseconds(250)},
        {QVariant("soon"), milliseconds(60000)}, {QVariant(0), milliseconds(60000)},
        {QVariant(-3), milliseconds(60000)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting ? c.setting->toString().toStdString() : "absent");
        std::optional<ScopedSetting> setting;
        if (c.setting) {
            setting.emplace(timeLimitKey, *c.setting);
        }
        EXPECT_EQ(Tarnwick::FFprobeTimeLimit::fromSettings(), c.expected);
    }
}
