#include "DownloadSnapshot.h"

namespace iOS_MediaPicker {

namespace {

constexpr double bytesPerMegabyte = 1024.0 * 1024.0;

} // namespace

DownloadSnapshot::DownloadSnapshot(QObject *parent) : QObject(parent) {}

void DownloadSnapshot::record(qint64 written, qint64 expected)
{
    constexpr auto order = std::memory_order_relaxed;
    m_downloadedSize.store(static_cast<double>(written) / bytesPerMegabyte, order);
    if (expected < 0) {
        m_totalSizeKnown.store(false, order);
        return;
    }
    m_totalSizeKnown.store(true, order);
    m_totalSize.store(static_cast<double>(expected) / bytesPerMegabyte, order);
    m_progress.store(static_cast<double>(written) / static_cast<double>(expected), order);
}

void DownloadSnapshot::copyFrom(const DownloadSnapshot &other)
{
    constexpr auto order = std::memory_order_relaxed;
    m_hasStarted.store(other.hasStarted(), order);
    m_downloadedSize.store(other.downloadedSize(), order);
    m_totalSizeKnown.store(other.totalSizeKnown(), order);
    m_progress.store(other.progress(), order);
    m_totalSize.store(other.totalSize(), order);
    Q_EMIT changed();
}

void DownloadSnapshot::reset()
{
    constexpr auto order = std::memory_order_relaxed;
    m_hasStarted.store(false, order);
    m_downloadedSize.store(0, order);
    m_totalSizeKnown.store(false, order);
    m_progress.store(0, order);
    m_totalSize.store(0, order);
    Q_EMIT changed();
}

} // namespace iOS_MediaPicker
