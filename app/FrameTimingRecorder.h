#pragma once

#include <QByteArray>
#include <QFile>
#include <QMutex>
#include <QObject>
#include <QTimer>

#include <cstdint>

class QQuickWindow;

namespace Tarnwick {

// Writes the window's frame times and the GUI thread's lateness to the file
// named by TARNWICK_FRAME_TIMING_FILE, for the screen benchmarks; does
// nothing without it. Lines, times in microseconds of the monotonic clock:
//   frame START DURATION  (render thread: beforeSynchronizing → frameSwapped)
//   tick AT LATENESS      (a 10-ms timer on the GUI thread)
class FrameTimingRecorder : public QObject
{
public:
    static void installIfAsked(QQuickWindow *window);

    ~FrameTimingRecorder() override;

private:
    FrameTimingRecorder(QQuickWindow *window, const QString &path);

    static std::int64_t nowMicroseconds();
    void append(const char *kind, std::int64_t at, std::int64_t value);
    void tick();
    // Writes the pending lines once there are at least this many bytes.
    void flush(qsizetype atLeast);

    QFile m_file;
    QMutex m_mutex;
    QByteArray m_pending;
    QTimer m_timer;
    std::int64_t m_lastTick = 0;
    // Touched on the render thread only.
    std::int64_t m_frameStart = 0;
};

} // namespace Tarnwick
