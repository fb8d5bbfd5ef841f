// One separation job on a 1 GB input against the stand-in server. The input
// is a raw-picture video with a one-minute stereo tone under it, so making
// it costs little more than writing it; ffmpeg's own processes do the
// reading, and this process must stay small while they do.
#include "FFmpegWorkerService.h"
#include "QuillfernPropertyManagerWrapper.h"
#include "QuillfernViewModel.h"

#include "JobRecorder.h"
#include "ProcessMemory.h"
#include "SeparationStandIn.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

namespace {

std::filesystem::path makeInput(const TarnwickTest::TestMedia &media)
{
    // 1920x1080 yuv420p is 3 110 400 bytes a frame: 5 frames a second for
    // 66 seconds come to just over 1 GB.
    return media.generate({"-f", "lavfi", "-i", "color=c=black:s=1920x1080:r=5:d=66", "-f", "lavfi",
                           "-i", "sine=frequency=440:duration=66", "-ac", "2", "-c:v", "rawvideo",
                           "-pix_fmt", "yuv420p", "-c:a", "pcm_s16le", "-shortest"},
                          "input.mkv");
}

} // namespace

int main(int argc, char **argv)
{
    TarnwickTest::TestEnvironment::isolate();
    QCoreApplication app(argc, argv);
    TarnwickTest::TempFolder folder;
    const TarnwickTest::TestMedia media(folder.path());
    const std::filesystem::path input = makeInput(media);
    const double gigabytes = static_cast<double>(std::filesystem::file_size(input)) / 1e9;

    SeparationTest::SeparationStandIn server;
    SeparationTest::JobRecorder recorder;
    Tarnwick::FFmpegWorkerService runner;
    QuillfernKit::QuillfernViewModel job(
        &recorder, &runner, std::make_unique<QuillfernKit::QuillfernPropertyManager>(nullptr),
        server.token());
    QElapsedTimer clock;
    clock.start();
    job.startSeparating(QString::fromStdString(input.string()));
    while (!recorder.finished()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    std::filesystem::remove(input);
    if (recorder.count("complete") != 1) {
        std::fprintf(stderr, "bench_separation: the job failed: %s\n",
                     qPrintable(recorder.lastFailure()->error->errorDescription()));
        return 1;
    }
    std::printf("separation_1gb_input_gb = %.2f\n", gigabytes);
    std::printf("separation_1gb_peak_rss_mb = %ld\n",
                TarnwickTest::ProcessMemory::peakResidentMegabytes());
    std::printf("separation_1gb_seconds = %.2f\n", static_cast<double>(clock.elapsed()) / 1000.0);
    return 0;
}
