// Two stem waveforms in a window, as on the result screen: the render
// thread's time for the first frame that shows a 60-min stem's bars (and a
// stem short enough for the most bars a waveform has, 19,999), and for
// frames where only the position moves. Each figure is the frame time with
// the waveforms shown less the same frames with them hidden, over runs that
// alternate between the two; prints `name = value` lines.
#include "TestEnvironment.h"
#include "TestMedia.h"
#include "WaveformItem.h"
#include "WaveformViewModel.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(QuillfernKit_ResultPlugin)

namespace {

using QuillfernKit::WaveformItem;
using QuillfernKit::WaveformViewModel;
using TarnwickTest::TempFolder;
using TarnwickTest::TestMedia;

constexpr int runsEach = 7;
constexpr int positionFrames = 60;
constexpr int deadlineMs = 120000;
constexpr double stemSeconds = 3600;
// The longest stem read one frame per bar: the most bars a waveform holds.
constexpr int mostBars = 19999;

std::int64_t nowMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Frame times on the render thread, beforeSynchronizing → frameSwapped.
class FrameClock
{
public:
    explicit FrameClock(QQuickWindow &window) : m_window(window)
    {
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window,
            [this] { m_start = nowMicroseconds(); }, Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                m_last = nowMicroseconds() - m_start;
                ++m_count;
            },
            Qt::DirectConnection);
    }

    // Asks for a frame and waits for it; returns its time in milliseconds.
    double nextFrame()
    {
        const int before = m_count;
        m_window.update();
        QElapsedTimer timer;
        timer.start();
        while (m_count == before) {
            if (timer.elapsed() > deadlineMs) {
                throw std::runtime_error("no frame came");
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return static_cast<double>(m_last.load()) / 1000.0;
    }

private:
    QQuickWindow &m_window;
    std::atomic<std::int64_t> m_start = 0;
    std::atomic<std::int64_t> m_last = 0;
    std::atomic<int> m_count = 0;
};

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

void waitForSamples(WaveformViewModel &model)
{
    QElapsedTimer timer;
    timer.start();
    while (model.isLoading() || model.samples().isEmpty()) {
        if (timer.elapsed() > deadlineMs) {
            throw std::runtime_error("the stem's samples were not read");
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

class WaveformBench
{
public:
    explicit WaveformBench(const std::filesystem::path &stem)
    {
        m_model.setAudioURL(QUrl::fromLocalFile(QString::fromStdString(stem.string())));
        waitForSamples(m_model);
        m_window.resize(1280, 200);
        m_window.show();
        m_clock.nextFrame();
    }

    // The frames from adding both waveforms until their bars are drawn.
    double firstDraw(bool shown)
    {
        std::array<std::unique_ptr<WaveformItem>, 2> items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i] = makeItem(static_cast<double>(i), shown);
        }
        double total = m_clock.nextFrame();
        const auto drawn = [&items] {
            return std::all_of(items.begin(), items.end(),
                               [](const auto &item) { return item->hasImages(); });
        };
        while (shown && !drawn()) {
            total += m_clock.nextFrame();
        }
        if (shown) {
            total += m_clock.nextFrame();
        }
        return total;
    }

    // Frames where only the position of both waveforms moves.
    std::vector<double> positionFramesOf(bool shown)
    {
        std::array<std::unique_ptr<WaveformItem>, 2> items{makeItem(0, shown), makeItem(1, shown)};
        while (shown && !(items[0]->hasImages() && items[1]->hasImages())) {
            m_clock.nextFrame();
        }
        m_clock.nextFrame();
        std::vector<double> frames;
        for (int frame = 0; frame < positionFrames; ++frame) {
            for (auto &item : items) {
                item->setPosition(m_model.fileDuration() * frame / positionFrames);
            }
            frames.push_back(m_clock.nextFrame());
        }
        return frames;
    }

private:
    std::unique_ptr<WaveformItem> makeItem(double row, bool shown)
    {
        auto item = std::make_unique<WaveformItem>();
        item->setTintColor(QColor(249, 103, 98));
        item->setWaveColor(QColor(142, 142, 147));
        item->setSize(QSizeF(1240, 45));
        item->setPosition(m_model.fileDuration() / 3);
        item->setX(20);
        item->setY(20 + 60 * row);
        item->setVisible(shown);
        item->setViewModel(&m_model);
        item->setParentItem(m_window.contentItem());
        return item;
    }

    WaveformViewModel m_model;
    QQuickWindow m_window;
    FrameClock m_clock{m_window};
};

std::filesystem::path sixtyMinuteStem(const TestMedia &media)
{
    return media.wavTone("stem-60min.wav",
                         {.seconds = stemSeconds, .sampleRate = 8000, .channels = 1});
}

std::filesystem::path mostBarsStem(const TestMedia &media)
{
    return media.generate({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000", "-af",
                           "atrim=end_sample=" + std::to_string(mostBars), "-ac", "1", "-c:a",
                           "pcm_s16le"},
                          "stem-most-bars.wav");
}

// The median first draw, shown less hidden, over alternating runs.
double firstDrawMs(WaveformBench &bench)
{
    std::vector<double> shown, hidden;
    for (int run = 0; run < runsEach; ++run) {
        shown.push_back(bench.firstDraw(true));
        hidden.push_back(bench.firstDraw(false));
    }
    return percentile(shown, 0.5) - percentile(hidden, 0.5);
}

// The p95 of position-only frames, shown less hidden, over alternating runs.
double positionFrameMs(WaveformBench &bench)
{
    std::vector<double> shown, hidden;
    for (int run = 0; run < runsEach; ++run) {
        const auto shownRun = bench.positionFramesOf(true);
        const auto hiddenRun = bench.positionFramesOf(false);
        shown.insert(shown.end(), shownRun.begin(), shownRun.end());
        hidden.insert(hidden.end(), hiddenRun.begin(), hiddenRun.end());
    }
    return percentile(shown, 0.95) - percentile(hidden, 0.95);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    try {
        const TempFolder folder;
        const TestMedia media(folder.path());
        {
            WaveformBench sixtyMinutes(sixtyMinuteStem(media));
            std::printf("waveform_60min_draw_ms = %.3f\n", firstDrawMs(sixtyMinutes));
            std::printf("waveform_position_frame_ms = %.3f\n", positionFrameMs(sixtyMinutes));
        }
        WaveformBench mostBars(mostBarsStem(media));
        std::printf("waveform_19999_bars_draw_ms = %.3f\n", firstDrawMs(mostBars));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "waveform bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
