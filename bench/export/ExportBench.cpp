// Two exports through the separation result's manager against the plain
// ffmpeg command running the same list: the mix of two 5-minute stems as
// audio at +3/-2 semitones and 125 %, and the vocal stem under the picture
// of a 5-minute 720p H.264 clip (the picture copied).
#include "arguments/AudioMixer.h"
#include "AudioMixerEngine.h"
#include "ChildProcess.h"
#include "QtWait.h"
#include "QuillfernManager.h"
#include "SeparationStandIn.h"
#include "TestEnvironment.h"
#include "TestMedia.h"
#include "UserDefaultsManager.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <vector>

using namespace QuillfernKit;
namespace fs = std::filesystem;

namespace {

constexpr int runsEach = 5;
constexpr double clipSeconds = 300.0;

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

QString text(const fs::path &path)
{
    return QString::fromStdString(path.string());
}

void runPlain(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), {"ffmpeg", "-nostdin"});
    if (TarnwickTest::ChildProcess::run(arguments).exitCode != 0) {
        throw std::runtime_error("plain ffmpeg failed");
    }
}

ExportFileType chosen(QuillfernManager &manager, QuillfernExportOptionType option,
                      ExportMediaType media, AudioMixerEngine &engine)
{
    manager.exportTracks(option, media, &engine);
    if (!TarnwickTest::waitUntil([&] { return manager.navigateToExportScreen(); }, 5000)) {
        throw std::runtime_error("no export was built");
    }
    manager.setNavigateToExportScreen(false);
    return *manager.exportFileType();
}

void runExport(QuillfernManager &manager, const ExportFileType &type)
{
    manager.startExporting(type);
    TarnwickTest::waitUntil([&] { return !manager.isExporting(); }, 600000);
    if (!manager.progressViewModel()->isProcessDone()) {
        throw std::runtime_error("the export failed");
    }
    QFile::remove(manager.exportedFileURL().first().toLocalFile());
}

// Median seconds of the export and of plain ffmpeg, run in turn, after one
// uncounted pair for warm caches.
std::pair<double, double> compare(const std::function<void()> &exportOnce,
                                  const std::function<void()> &plainOnce)
{
    std::vector<double> exports;
    std::vector<double> plain;
    for (int run = -1; run < runsEach; ++run) {
        const double exportSeconds = secondsOf(exportOnce);
        const double plainSeconds = secondsOf(plainOnce);
        if (run >= 0) {
            exports.push_back(exportSeconds);
            plain.push_back(plainSeconds);
        }
    }
    return {median(exports), median(plain)};
}

void benchMix(const TarnwickTest::TempFolder &folder, const TarnwickTest::TestMedia &media)
{
    const fs::path vocals = media.mp3Tone("vocals.mp3", {440.0, clipSeconds, 44100, 2});
    const fs::path music = media.mp3Tone("music.mp3", {660.0, clipSeconds, 44100, 2});
    QuillfernManager manager(QuillfernFileInfo::getFileInfoModel(QUrl::fromLocalFile(text(vocals)),
                                                                 QUrl::fromLocalFile(text(vocals)),
                                                                 QUrl::fromLocalFile(text(music))),
                             QString());
    AudioMixerEngine engine(AudioMixerEngine::Output::offline);
    engine.loadTracks(QUrl::fromLocalFile(text(vocals)), QUrl::fromLocalFile(text(music)));
    engine.setVocalsPitch(3);
    engine.setInstrumentsPitch(-2);
    engine.setSpeed(125);
    const ExportFileType type =
        chosen(manager, QuillfernExportOptionType::MIX, ExportMediaType::AUDIO, engine);
    const auto &model = std::get<MixAudioFileExport>(type).model;
    const fs::path plainOutput = folder.file("plain.mp3");
    const auto list = ::AudioMixer().getAudioMixCommandForAudio(
        QuillfernKit::AudioMixer::engineRecords(model.mixAudioFileModel), model.speed,
        plainOutput.string());
    const auto [exportSeconds, plainSeconds] = compare([&] { runExport(manager, type); },
                                                       [&] {
                                                           fs::remove(plainOutput);
                                                           runPlain(list);
                                                       });
    std::printf("export_mix_x_realtime = %.1f\n", clipSeconds / exportSeconds);
    std::printf("export_mix_vs_ffmpeg_ratio = %.3f\n", exportSeconds / plainSeconds);
}

// The list the runner ran, noted by a wrapper in place of ffmpeg.
std::vector<std::string> notedList(const fs::path &log)
{
    std::vector<std::string> list;
    std::ifstream noted(log);
    for (std::string line; std::getline(noted, line);) {
        list.push_back(line);
    }
    return list;
}

void benchVideoCopy(const TarnwickTest::TempFolder &folder, const TarnwickTest::TestMedia &media)
{
    const fs::path clip =
        media.generate({"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30:duration=300", "-f",
                        "lavfi", "-i", "sine=frequency=440:duration=300", "-c:v", "libx264",
                        "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"},
                       "clip.mp4");
    SeparationTest::SeparationStandIn server;
    UserDefaultsManager::setAuthorizationToken(server.token());
    QuillfernManager manager(QuillfernFileInfo::getFileInfoModel(QUrl::fromLocalFile(text(clip))),
                             QString());
    manager.initializeProcess(text(clip));
    TarnwickTest::waitUntil(
        [&] { return manager.isProcessed() || manager.progressViewModel()->isProcessFailed(); },
        600000);
    if (!manager.isProcessed()) {
        throw std::runtime_error("the separation failed");
    }
    AudioMixerEngine engine(AudioMixerEngine::Output::offline);
    const ExportFileType type =
        chosen(manager, QuillfernExportOptionType::VOCALS, ExportMediaType::VIDEO, engine);

    const fs::path log = folder.file("merge.list");
    const fs::path wrapper = folder.file("ffmpeg-noting");
    std::ofstream(wrapper) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << log.string()
                           << "'\nexec ffmpeg \"$@\"\n";
    fs::permissions(wrapper, fs::perms::owner_all);
    qputenv("TARNWICK_FFMPEG", QByteArray::fromStdString(wrapper.string()));
    runExport(manager, type);
    qunsetenv("TARNWICK_FFMPEG");
    std::vector<std::string> list = notedList(log);
    list.back() = folder.file("plain.mov").string();

    const auto [exportSeconds, plainSeconds] =
        compare([&] { runExport(manager, type); }, [&] { runPlain(list); });
    std::printf("export_video_copy_x_realtime = %.1f\n", clipSeconds / exportSeconds);
    std::printf("export_video_copy_vs_ffmpeg_ratio = %.3f\n", exportSeconds / plainSeconds);
}

} // namespace

int main(int argc, char **argv)
{
    TarnwickTest::TestEnvironment::isolate();
    QCoreApplication app(argc, argv);
    TarnwickTest::TempFolder folder;
    const TarnwickTest::TestMedia media(folder.path());
    try {
        benchMix(folder, media);
        benchVideoCopy(folder, media);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench_export: %s\n", error.what());
        return 1;
    }
    return 0;
}
