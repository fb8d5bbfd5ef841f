#include "LibraryPickCoordinator.h"

#include "PickerLog.h"

#include <QTimer>
#include <QUuid>

namespace iOS_MediaPicker {

namespace {

// How long the browser stays after the alert closed before it hands back.
constexpr int handBackDelayMs = 500;

} // namespace

LibraryPickCoordinator::LibraryPickCoordinator(QObject *parent)
    : QObject(parent), m_alert(new AlertViewController(this))
{
    m_alert->setCancelCallback([this] { cancelLoading(); });
}

void LibraryPickCoordinator::cancelLoading()
{
    stopWorkers();
    ++m_generation;
    m_assets.items.clear();
    setAlertShown(false);
}

void LibraryPickCoordinator::beginPick(int count)
{
    stopWorkers();
    ++m_generation;
    m_assets.items.clear();
    m_count = count;
    m_processed = 0;
}

void LibraryPickCoordinator::itemMade(const QUrl &file, const MediaType &kind)
{
    m_assets.items.append({QUuid::createUuid().toString(QUuid::WithoutBraces), std::nullopt, file,
                           std::nullopt, std::nullopt, std::nullopt, kind});
    itemEnded();
}

void LibraryPickCoordinator::itemFailed(const QString &logLine)
{
    PickerLog::line(logLine);
    itemEnded();
}

void LibraryPickCoordinator::itemEnded()
{
    ++m_processed;
    if (m_processed == m_count) {
        finishPick();
    } else {
        itemCounted();
    }
}

void LibraryPickCoordinator::finishPick()
{
    releaseWorkers();
    setAlertShown(false);
    if (m_assets.items.isEmpty()) {
        Q_EMIT pickFailed();
        return;
    }
    const quint64 generation = m_generation;
    QTimer::singleShot(handBackDelayMs, this, [this, generation, items = m_assets] {
        if (generation == m_generation) {
            Q_EMIT pickedItems(items);
        }
    });
}

void LibraryPickCoordinator::setAlertShown(bool shown)
{
    if (m_alertShown != shown) {
        m_alertShown = shown;
        Q_EMIT alertShownChanged();
    }
}

} // namespace iOS_MediaPicker
