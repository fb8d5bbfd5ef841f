#include "FrameTimingRecorder.h"

#include <QMutexLocker>
#include <QQuickWindow>
#include <QtGlobal>

#include <chrono>

namespace Tarnwick {

namespace {

constexpr int tickIntervalMs = 10;
// Lines are written in batches of about this many bytes.
constexpr qsizetype batchBytes = 4096;

} // namespace

void FrameTimingRecorder::installIfAsked(QQuickWindow *window)
{
    const QString path = qEnvironmentVariable("TARNWICK_FRAME_TIMING_FILE");
    if (window == nullptr || path.isEmpty()) {
        return;
    }
    new FrameTimingRecorder(window, path);
}

FrameTimingRecorder::FrameTimingRecorder(QQuickWindow *window, const QString &path)
    : QObject(window), m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning("Frame timing: cannot write %s: %s", qPrintable(path),
                 qPrintable(m_file.errorString()));
        return;
    }
    connect(
        window, &QQuickWindow::beforeSynchronizing, this,
        [this] { m_frameStart = nowMicroseconds(); }, Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            if (m_frameStart != 0) {
                append("frame", m_frameStart, nowMicroseconds() - m_frameStart);
                m_frameStart = 0;
            }
        },
        Qt::DirectConnection);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(tickIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &FrameTimingRecorder::tick);
    m_lastTick = nowMicroseconds();
    m_timer.start();
}

FrameTimingRecorder::~FrameTimingRecorder()
{
    m_timer.stop();
    flush(0);
}

std::int64_t FrameTimingRecorder::nowMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void FrameTimingRecorder::append(const char *kind, std::int64_t at, std::int64_t value)
{
    const QMutexLocker locker(&m_mutex);
    m_pending += kind;
    m_pending += ' ' + QByteArray::number(at) + ' ' + QByteArray::number(value) + '\n';
}

void FrameTimingRecorder::tick()
{
    const std::int64_t now = nowMicroseconds();
    append("tick", now, qMax<std::int64_t>(0, now - m_lastTick - tickIntervalMs * 1000));
    m_lastTick = now;
    flush(batchBytes);
}

void FrameTimingRecorder::flush(qsizetype atLeast)
{
    QByteArray lines;
    {
        const QMutexLocker locker(&m_mutex);
        if (m_pending.isEmpty() || m_pending.size() < atLeast) {
            return;
        }
        lines.swap(m_pending);
    }
    m_file.write(lines);
    m_file.flush();
}

} // namespace Tarnwick
