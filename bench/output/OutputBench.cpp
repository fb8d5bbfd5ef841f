// The Output tab's figures that need no window: its thumbnails against the
// same ffmpeg command run in plain processes, and the list of 5,000 files.
// The figures of the on-screen list (first frame with rows, memory while
// paging with pictures shown) are measured with the QML view, by its bench.
#include "FFmpegProgramLocator.h"
#include "FileListModel.h"
#include "FileViewModel.h"
#include "ProcessMemory.h"
#include "QtWait.h"
#include "TestEnvironment.h"
#include "TestMedia.h"
#include "ThumbnailCache.h"
#include "ThumbnailGeneratorHelper.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int runsEach = 5;
constexpr int clipCount = 48;
constexpr int videoCount = 4000;
constexpr int songCount = 1000;
constexpr int pageRows = 12;
constexpr int deadlineMs = 600000;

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

QString qpath(const fs::path &path)
{
    return QString::fromStdString(path.string());
}

// Copies of one clip and one song with distinct times, made once and kept
// between runs (they are large and slow to make).
fs::path preparedFolder(const fs::path &cache, const std::string &name, int videos, int songs)
{
    const fs::path folder = cache / name;
    const fs::path done = cache / (name + ".done");
    if (fs::exists(done)) {
        return folder;
    }
    fs::remove_all(folder);
    fs::create_directories(folder);
    const TarnwickTest::TestMedia media(cache / "sources");
    const fs::path clip = media.mp4WithSound("clip.mp4", 1.0, "640x360");
    const fs::path song = media.mp3Tone("song.mp3", {.seconds = 1.0});
    for (int i = 0; i < videos + songs; ++i) {
        const bool video = i < videos;
        const fs::path copy =
            folder / ((video ? "video_" : "song_") + std::to_string(i) + (video ? ".mp4" : ".mp3"));
        fs::copy_file(video ? clip : song, copy);
        const timespec times[2] = {{1600000000 + i, 0}, {1600000000 + i, 0}};
        ::utimensat(AT_FDCWD, copy.c_str(), times, 0);
    }
    std::FILE *marker = std::fopen(done.c_str(), "w");
    if (marker != nullptr) {
        std::fclose(marker);
    }
    return folder;
}

Tarnwick::FileViewModelServices servicesFor(const fs::path &folder, Tarnwick::ThumbnailCache &cache)
{
    Tarnwick::FileViewModelServices services = Tarnwick::FileViewModelServices::standard();
    services.outputFolder = [folder] { return std::optional(qpath(folder)); };
    services.thumbnails = &cache;
    return services;
}

void load(Tarnwick::FileViewModel &model)
{
    QSignalSpy loaded(&model, &Tarnwick::FileViewModel::filesLoaded);
    model.loadFiles();
    if (!loaded.wait(deadlineMs)) {
        throw std::runtime_error("the listing did not end");
    }
}

bool thumbnailsShown(Tarnwick::FileViewModel &model, int first, int last)
{
    auto *list = static_cast<Tarnwick::FileListModel *>(model.fileList());
    for (int row = first; row <= std::min(last, list->count() - 1); ++row) {
        if (list->row(row).isVideo && list->row(row).thumbnailSource.isEmpty()) {
            return false;
        }
    }
    return true;
}

double throughModel(const fs::path &folder)
{
    Tarnwick::ThumbnailCache cache;
    Tarnwick::FileViewModel model(servicesFor(folder, cache));
    return secondsOf([&] {
        load(model);
        model.setVisibleRows(0, clipCount - 1);
        if (!TarnwickTest::waitUntil([&] { return thumbnailsShown(model, 0, clipCount - 1); },
                                     deadlineMs)) {
            throw std::runtime_error("thumbnails were not made");
        }
    });
}

// The same command, as many at once as the model's pool runs.
double plainProcesses(const fs::path &folder, int atOnce)
{
    std::deque<QString> waiting;
    for (const auto &entry : fs::directory_iterator(folder)) {
        waiting.push_back(qpath(entry.path()));
    }
    return secondsOf([&] {
        std::vector<std::unique_ptr<QProcess>> running;
        int finished = 0;
        const int total = int(waiting.size());
        const auto startNext = [&] {
            auto process = std::make_unique<QProcess>();
            process->setStandardInputFile(QProcess::nullDevice());
            QObject::connect(process.get(), &QProcess::finished, [&finished] { ++finished; });
            process->start(Tarnwick::FFmpegProgramLocator::ffmpeg(),
                           Tarnwick::ThumbnailGeneratorHelper::ffmpegArguments(waiting.front(), 0,
                                                                               {100, 100}));
            waiting.pop_front();
            running.push_back(std::move(process));
        };
        while (finished < total) {
            while (!waiting.empty() && int(running.size()) - finished < atOnce) {
                startNext();
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
    });
}

void thumbnailRatio(const fs::path &cache)
{
    const fs::path clips = preparedFolder(cache, "clips-48", clipCount, 0);
    const int threads = Tarnwick::FileViewModelServices::standard().thumbnailThreads;
    std::vector<double> model;
    std::vector<double> plain;
    for (int run = 0; run < runsEach; ++run) {
        model.push_back(throughModel(clips));
        plain.push_back(plainProcesses(clips, threads));
    }
    std::printf("thumbnail_vs_ffmpeg_ratio = %.3f\n", median(model) / median(plain));
}

void fiveThousandFiles(const fs::path &cache)
{
    const fs::path folder = preparedFolder(cache, "files-5000", videoCount, songCount);
    const long before = TarnwickTest::ProcessMemory::peakResidentMegabytes();
    Tarnwick::ThumbnailCache thumbnails;
    Tarnwick::FileViewModel model(servicesFor(folder, thumbnails));
    const double listSeconds = secondsOf([&] { load(model); });
    const int rows = model.fileList()->rowCount();
    const double pagingSeconds = secondsOf([&] {
        for (int first = 0; first < rows; first += pageRows) {
            const int last = first + pageRows - 1;
            model.setVisibleRows(first, last);
            TarnwickTest::waitUntil([&] { return thumbnailsShown(model, first, last); },
                                    deadlineMs);
        }
    });
    const long after = TarnwickTest::ProcessMemory::peakResidentMegabytes();
    std::printf("output_model_list_ms_5000 = %.1f\n", listSeconds * 1000.0);
    std::printf("output_model_paging_s_5000 = %.1f\n", pagingSeconds);
    std::printf("output_model_rss_growth_mb_5000 = %ld\n", after - before);
}

} // namespace

int main(int argc, char **argv)
{
    // The generated folders outlive the run: TARNWICK_BENCH_CACHE, else the
    // user's cache folder (read before the environment is isolated).
    const QByteArray configured = qgetenv("TARNWICK_BENCH_CACHE");
    const fs::path cache = configured.isEmpty() ? fs::path(qgetenv("HOME").toStdString()) /
                                                      ".cache" / "tarnwick-bench" / "output"
                                                : fs::path(configured.toStdString());
    TarnwickTest::TestEnvironment::isolate();
    // Each figure shows as soon as it is known, also through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QGuiApplication app(argc, argv);
    thumbnailRatio(cache);
    fiveThousandFiles(cache);
    return 0;
}
