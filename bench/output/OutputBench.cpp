// The Output tab's figures: its thumbnails against the same ffmpeg command
// run in plain processes, the list of 5,000 files through the view model,
// and the real QML view over them: the first frame with rows once the tab
// is chosen (the screen made then, as the tab's Loader does), and the memory
// taken from before the tab (a window already showing Home's kinds of items)
// to paging through to the end with each page's thumbnails on screen. The
// view figures want a real window: scripts/run-bench.sh gives them an Xvfb.
#include "FFmpegProgramLocator.h"
#include "FileListModel.h"
#include "FileViewModel.h"
#include "ProcessMemory.h"
#include "QtWait.h"
#include "TestEnvironment.h"
#include "TestMedia.h"
#include "ThumbnailCache.h"
#include "ThumbnailGeneratorHelper.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

Q_IMPORT_QML_PLUGIN(TarnwickPlugin)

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

// The resident set now (not its peak), in MB.
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read /proc/self/statm");
    }
    const QList<QByteArray> pages = status.readAll().split(' ');
    return pages.value(1).toDouble() * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The Output screen in a window of its own. Before the tab is chosen the
// window already shows a page of Qt Quick Controls, as the program's does
// (Home); choosing the tab makes the screen, as the tab's Loader does.
class OutputWindow
{
public:
    explicit OutputWindow(const fs::path &folder)
        : m_model(servicesFor(folder, Tarnwick::ThumbnailCache::shared()))
    {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        Tarnwick::FileViewModel::installImageProvider(&m_engine);
        m_window.resize(900, 800);
        m_home.reset(createHome());
        drawFrame();
    }

    // Makes and shows the screen, as making its tab current does; the time
    // until a frame with rows was on screen, in ms.
    double showUntilFirstFrameWithRows()
    {
        std::atomic<bool> rowsSynced = false;
        std::atomic<qint64> frameNs = -1;
        QElapsedTimer clock;
        // Both run on the render thread; the GUI thread waits during the sync.
        const auto sync = QObject::connect(
            &m_window, &QQuickWindow::beforeSynchronizing, &m_window,
            [&] { rowsSynced = rowsSynced || (m_list && m_list->property("count").toInt() > 0); },
            Qt::DirectConnection);
        const auto swap = QObject::connect(
            &m_window, &QQuickWindow::frameSwapped, &m_window,
            [&] {
                if (rowsSynced && frameNs < 0) {
                    frameNs = clock.nsecsElapsed();
                }
            },
            Qt::DirectConnection);
        clock.start();
        m_home->setVisible(false);
        m_screen.reset(createScreen());
        m_list = m_screen->property("fileListView").value<QQuickItem *>();
        const bool drawn = TarnwickTest::waitUntil([&] { return frameNs >= 0; }, deadlineMs);
        QObject::disconnect(sync);
        QObject::disconnect(swap);
        if (!drawn) {
            throw std::runtime_error("no frame with rows");
        }
        return double(frameNs) / 1e6;
    }

    // Pages down to the end, waiting on each page until its video cards
    // show their pictures; returns the number of pages.
    int pageToTheEnd()
    {
        int pages = 1;
        waitForPictures();
        while (!m_list->property("atYEnd").toBool()) {
            const double top = m_list->property("contentY").toDouble() + m_list->height();
            const double end = m_list->property("contentHeight").toDouble() +
                               m_list->property("originY").toDouble() - m_list->height();
            m_list->setProperty("contentY", std::min(top, end));
            waitForPictures();
            ++pages;
        }
        return pages;
    }

private:
    // Home's kinds of items, drawn before the tab is chosen: its title, its
    // two feature cards and the tab bar with icons.
    QQuickItem *createHome()
    {
        QQmlComponent component(&m_engine);
        component.setData(R"(import QtQuick
import QtQuick.Controls
import Tarnwick
Page {
    Column {
        spacing: 20
        Label { text: "Tarnwick"; font.bold: true; font.pixelSize: 28 }
        FeatureCard { text: "Separate"; symbol: "music.note.list"; topColor: "#5b3cc4"; bottomColor: "#2c1a75" }
        FeatureCard { text: "Denoise"; symbol: "apps.grid"; topColor: "#1f7a8c"; bottomColor: "#0b3c49" }
    }
    footer: TabBar {
        TabButton { text: "Home"; icon.source: "qrc:/Tarnwick/qml/icons/house.svg"; display: AbstractButton.TextUnderIcon }
        TabButton { text: "Output"; icon.source: "qrc:/Tarnwick/qml/icons/folder.svg"; display: AbstractButton.TextUnderIcon }
    }
})",
                          QUrl());
        return place(component, {});
    }

    QQuickItem *createScreen()
    {
        QQmlComponent component(
            &m_engine, QUrl(QStringLiteral("qrc:/Tarnwick/qml/output/OutputScreenView.qml")));
        return place(component, {{QStringLiteral("fileViewModel"), QVariant::fromValue(&m_model)}});
    }

    // The component's item, filling the window.
    QQuickItem *place(QQmlComponent &component, const QVariantMap &properties)
    {
        auto *item = qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties));
        if (item == nullptr) {
            throw std::runtime_error(component.errorString().toStdString());
        }
        item->setParentItem(m_window.contentItem());
        item->setSize(m_window.size());
        return item;
    }

    void drawFrame()
    {
        QSignalSpy swapped(&m_window, &QQuickWindow::frameSwapped);
        m_window.show();
        if (!swapped.wait(deadlineMs)) {
            throw std::runtime_error("the window never drew");
        }
    }

    bool picturesShown() const
    {
        const double top = m_list->property("contentY").toDouble();
        const double bottom = top + m_list->height();
        const auto cards = m_list->property("contentItem").value<QQuickItem *>()->childItems();
        for (QQuickItem *card : cards) {
            const bool onScreen =
                card->isVisible() && card->y() + card->height() > top && card->y() < bottom;
            if (!onScreen || !card->property("isVideo").toBool()) {
                continue;
            }
            const auto *picture = card->findChild<QQuickItem *>(QStringLiteral("thumbnail"));
            if (picture == nullptr || picture->property("status").toInt() != 1) {
                return false;
            }
        }
        return true;
    }

    void waitForPictures()
    {
        if (!TarnwickTest::waitUntil([&] { return picturesShown(); }, deadlineMs)) {
            throw std::runtime_error("a page's thumbnails were not shown");
        }
        QSignalSpy swapped(&m_window, &QQuickWindow::frameSwapped);
        m_window.update();
        swapped.wait(deadlineMs);
    }

    Tarnwick::FileViewModel m_model;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_home;
    std::unique_ptr<QQuickItem> m_screen;
    QQuickItem *m_list = nullptr;
};

void viewFigures(const fs::path &cache)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "output view figures: drawn by the %s platform, not a real window\n",
                     qPrintable(QGuiApplication::platformName()));
    }
    const fs::path folder = preparedFolder(cache, "files-5000", videoCount, songCount);
    Tarnwick::ThumbnailCache::shared().clear();
    OutputWindow window(folder);
    const double before = residentMegabytes();
    std::printf("output_first_frame_ms_5000 = %.1f\n", window.showUntilFirstFrameWithRows());
    const int pages = window.pageToTheEnd();
    std::printf("output_view_pages_5000 = %d\n", pages);
    std::printf("output_rss_growth_mb_5000 = %.1f\n", residentMegabytes() - before);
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
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    QGuiApplication app(argc, argv);
    // The view first: its memory figure starts from a process that has not
    // yet made thousands of thumbnails.
    viewFigures(cache);
    thumbnailRatio(cache);
    fiveThousandFiles(cache);
    return 0;
}
