// Compares a conversion through FFmpegWorkerService with the same
// conversion by the plain ffmpeg command.
#include "ChildProcess.h"
#include "FFmpegWorkerService.h"
#include "QtWait.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

constexpr int runsEach = 5;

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

} // namespace

int main(int argc, char **argv)
{
    TarnwickTest::TestEnvironment::isolate();
    QCoreApplication app(argc, argv);
    TarnwickTest::TempFolder folder;
    const TarnwickTest::TestMedia media(folder.path());
    const auto wav = media.wavTone("song.wav", {.seconds = 180});
    const std::vector<std::string> arguments = {"-hide_banner", "-y",   "-i",
                                                wav.string(),   "-c:a", "libmp3lame",
                                                "-b:a",         "192k", folder.file("song.mp3")};

    Tarnwick::FFmpegWorkerService service;
    std::vector<double> plain;
    std::vector<double> throughRunner;
    // One uncounted pair first, so both start with warm caches.
    for (int run = -1; run < runsEach; ++run) {
        const double plainSeconds = secondsOf([&] {
            std::vector<std::string> commandLine = {"ffmpeg", "-nostdin"};
            commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
            if (TarnwickTest::ChildProcess::run(commandLine).exitCode != 0) {
                throw std::runtime_error("plain ffmpeg failed");
            }
        });
        const double runnerSeconds = secondsOf([&] {
            bool done = false;
            bool success = false;
            service.executeFFmpeg(arguments, [&](bool ok, const std::string &) {
                success = ok;
                done = true;
            });
            TarnwickTest::waitUntil([&] { return done; }, 600000);
            if (!success) {
                throw std::runtime_error("runner conversion failed");
            }
        });
        if (run >= 0) {
            plain.push_back(plainSeconds);
            throughRunner.push_back(runnerSeconds);
        }
    }
    std::printf("runner_overhead_ratio = %.3f\n", median(throughRunner) / median(plain));
    return 0;
}
