#pragma once

#include <QObject>

#include <atomic>

namespace iOS_MediaPicker {

// How far one download has come. Each field is atomic on its own, so the
// transfer thread may write while the GUI thread copies; a copy may mix two
// successive updates, which the next copy corrects. Only copyFrom() and
// reset() announce a change, and only on the snapshot's own thread.
class DownloadSnapshot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasStarted READ hasStarted NOTIFY changed)
    Q_PROPERTY(double downloadedSize READ downloadedSize NOTIFY changed)
    Q_PROPERTY(bool totalSizeKnown READ totalSizeKnown NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(double totalSize READ totalSize NOTIFY changed)

public:
    explicit DownloadSnapshot(QObject *parent = nullptr);

    bool hasStarted() const { return m_hasStarted.load(std::memory_order_relaxed); }
    // Megabytes (bytes / 1024 / 1024) written so far.
    double downloadedSize() const { return m_downloadedSize.load(std::memory_order_relaxed); }
    bool totalSizeKnown() const { return m_totalSizeKnown.load(std::memory_order_relaxed); }
    double progress() const { return m_progress.load(std::memory_order_relaxed); }
    double totalSize() const { return m_totalSize.load(std::memory_order_relaxed); }

    void setHasStarted(bool started) { m_hasStarted.store(started, std::memory_order_relaxed); }
    // W bytes written of E expected (E < 0: not announced).
    void record(qint64 written, qint64 expected);

    void copyFrom(const DownloadSnapshot &other);
    void reset();

Q_SIGNALS:
    void changed();

private:
    std::atomic<bool> m_hasStarted = false;
    std::atomic<double> m_downloadedSize = 0;
    std::atomic<bool> m_totalSizeKnown = false;
    std::atomic<double> m_progress = 0;
    std::atomic<double> m_totalSize = 0;
};

} // namespace iOS_MediaPicker
