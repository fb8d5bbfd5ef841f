// The noise-reduction side's figures: one denoise job on a 1 GB WAV against
// the stand-in server, where ffmpeg's own processes do the reading and
// this process must stay small; and the volume boost of a 10-minute MP3
// at 150 % through the booster against plain ffmpeg running its list.
#include "DenoiseRecorder.h"
#include "DenoiseStandIn.h"
#include "FFmpegWorkerService.h"
#include "NoiseReducerPropertyManagerWrapper.h"
#include "NoiseReducerViewModel.h"
#include "VolumeBoosterWrapper.h"

#include "ChildProcess.h"
#include "ProcessMemory.h"
#include "QtWait.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int runsEach = 5;
constexpr double boostGain = 1.5;
constexpr double boostSeconds = 600.0;

QString text(const fs::path &path)
{
    return QString::fromStdString(path.string());
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename Run> double secondsOf(Run &&run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// 192 kHz stereo 32-bit samples are 1 536 000 bytes a second: 652 seconds
// come to just over 1 GB while the job's MP3 stays short.
fs::path makeLargeWav(const TarnwickTest::TestMedia &media)
{
    return media.generate({"-f", "lavfi", "-i",
                           "sine=frequency=440:sample_rate=192000:duration=652", "-ac", "2", "-c:a",
                           "pcm_s32le"},
                          "input.wav");
}

void benchLargeJob(const TarnwickTest::TestMedia &media, Tarnwick::FFmpegWorkerService &runner)
{
    const fs::path input = makeLargeWav(media);
    const double gigabytes = static_cast<double>(fs::file_size(input)) / 1e9;
    DenoiseTest::DenoiseStandIn server;
    DenoiseTest::DenoiseRecorder recorder;
    QuillfernKit::NoiseReducerViewModel job(
        &recorder, &runner, std::make_unique<QuillfernKit::NoiseReducerPropertyManager>(nullptr),
        server.token());
    job.startDenoising(text(input));
    recorder.waitForEnd(30 * 60 * 1000);
    fs::remove(input);
    if (recorder.count("complete") != 1) {
        const auto *failure = recorder.lastFailure();
        throw std::runtime_error("the denoise job failed: " +
                                 (failure && failure->error
                                      ? failure->error->errorDescription().toStdString()
                                      : std::string("no end")));
    }
    std::printf("denoise_1gb_input_gb = %.2f\n", gigabytes);
    std::printf("denoise_1gb_peak_rss_mb = %ld\n",
                TarnwickTest::ProcessMemory::peakResidentMegabytes());
}

void boostOnce(QuillfernKit::VolumeBooster &booster, const QString &input)
{
    bool done = false;
    bool boosted = false;
    booster.updateVolume(input, boostGain, QuillfernKit::ProcessMode::AUDIO,
                         [&](bool success, const QString &output) {
                             boosted = success && QFileInfo(output).size() > 0;
                             done = true;
                         });
    TarnwickTest::waitUntil([&] { return done; }, 600000);
    if (!boosted) {
        throw std::runtime_error("the volume boost failed");
    }
}

void runPlain(std::vector<std::string> arguments, const fs::path &output)
{
    fs::remove(output);
    arguments.insert(arguments.begin(), {"ffmpeg", "-nostdin"});
    if (TarnwickTest::ChildProcess::run(arguments).exitCode != 0) {
        throw std::runtime_error("plain ffmpeg failed");
    }
}

// Median seconds of the booster and of plain ffmpeg, run in turn, after one
// uncounted pair for warm caches.
void benchBoost(const TarnwickTest::TempFolder &folder, const TarnwickTest::TestMedia &media,
                Tarnwick::FFmpegWorkerService &runner)
{
    const fs::path input = media.mp3Tone("ten-minutes.mp3", {440.0, boostSeconds, 44100, 2});
    const fs::path plainOutput = folder.file("plain.mp3");
    const auto list = ::VolumeBooster().getVolumeBoostCommand(input.string(), plainOutput.string(),
                                                              StreamType::VIDEO, boostGain);
    QuillfernKit::VolumeBooster booster(&runner);
    std::vector<double> boosts;
    std::vector<double> plain;
    for (int run = -1; run < runsEach; ++run) {
        const double boostRun = secondsOf([&] { boostOnce(booster, text(input)); });
        const double plainRun = secondsOf([&] { runPlain(list, plainOutput); });
        if (run >= 0) {
            boosts.push_back(boostRun);
            plain.push_back(plainRun);
        }
    }
    std::printf("denoise_boost_seconds = %.3f\n", median(boosts));
    std::printf("denoise_boost_vs_ffmpeg_ratio = %.3f\n", median(boosts) / median(plain));
}

} // namespace

int main(int argc, char **argv)
{
    TarnwickTest::TestEnvironment::isolate();
    QCoreApplication app(argc, argv);
    TarnwickTest::TempFolder folder;
    const TarnwickTest::TestMedia media(folder.path());
    Tarnwick::FFmpegWorkerService runner;
    try {
        benchLargeJob(media, runner);
        benchBoost(folder, media, runner);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench_denoise: %s\n", error.what());
        return 1;
    }
    return 0;
}
