#include "PhotoPickCoordinator.h"

#include "FileCopier.h"
#include "FilePathManager.h"
#include "OutsideFileName.h"
#include "PickerLog.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimer>
#include <QUuid>

#include <algorithm>

namespace iOS_MediaPicker {

namespace {

// How long the browser stays after the alert closed before it hands back.
constexpr int handBackDelayMs = 500;

} // namespace

PhotoPickCoordinator::PhotoPickCoordinator(QObject *parent)
    : QObject(parent), m_alert(new AlertViewController(this))
{
    m_alert->setCancelCallback([this] { cancelLoading(); });
}

PhotoPickCoordinator::~PhotoPickCoordinator()
{
    stopCopies();
}

QStringList PhotoPickCoordinator::destinationNames(const QStringList &sources)
{
    QStringList names;
    QSet<QString> taken;
    for (const QString &source : sources) {
        const QString name = OutsideFileName::sanitized(QFileInfo(source).fileName());
        QString candidate = name;
        for (int number = 2; taken.contains(candidate); ++number) {
            candidate = OutsideFileName::numbered(name, number);
        }
        taken.insert(candidate);
        names.append(candidate);
    }
    return names;
}

void PhotoPickCoordinator::pick(const QStringList &sources)
{
    stopCopies();
    ++m_generation;
    m_assets.items.clear();
    m_count = static_cast<int>(sources.size());
    m_processed = 0;
    if (sources.isEmpty()) {
        return;
    }
    const QStringList names = destinationNames(sources);
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const QString destination = FilePathManager::getFileURL(names.at(i)).toLocalFile();
        auto copier = std::make_unique<FileCopier>(sources.at(i), destination);
        FileCopier *raw = copier.get();
        connect(raw, &FileCopier::progressChanged, m_alert, &AlertViewController::updateProgress);
        connect(raw, &FileCopier::finished, this,
                [this, raw](bool ok, const QString &error) { copyFinished(raw, ok, error); });
        m_copiers.push_back(std::move(copier));
    }
    m_alert->setTotalVideos(m_count);
    m_alert->setProcessedVideos(1);
    m_alert->updateProgress(0);
    setAlertShown(true);
    for (const auto &copier : m_copiers) {
        copier->start();
    }
}

void PhotoPickCoordinator::copyFinished(FileCopier *copier, bool ok, const QString &error)
{
    if (ok) {
        m_assets.items.append({QUuid::createUuid().toString(QUuid::WithoutBraces), std::nullopt,
                               QUrl::fromLocalFile(copier->destination()), std::nullopt,
                               std::nullopt, std::nullopt,
                               MediaType::video(MediaType::VideoSource::url)});
    } else {
        PickerLog::line(QStringLiteral("File copy error: ") + error);
    }
    ++m_processed;
    if (m_processed == m_count) {
        finishPick();
    } else {
        m_alert->setProcessedVideos(std::min(m_processed + 1, m_count));
    }
}

void PhotoPickCoordinator::finishPick()
{
    // The copiers are done; they go once this call has returned to them.
    for (auto &copier : m_copiers) {
        copier.release()->deleteLater();
    }
    m_copiers.clear();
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

void PhotoPickCoordinator::cancelLoading()
{
    stopCopies();
    ++m_generation;
    m_assets.items.clear();
    setAlertShown(false);
}

void PhotoPickCoordinator::stopCopies()
{
    for (const auto &copier : m_copiers) {
        copier->cancel();
    }
    // Destroying a copier waits for its thread, so whatever it finished
    // before the cancel is in place now and can be removed.
    for (auto &copier : m_copiers) {
        const QString destination = copier->destination();
        copier.reset();
        if (QFileInfo::exists(destination) && !QFile::remove(destination)) {
            PickerLog::line(QStringLiteral("Can not remove cancelled copy ") + destination);
        }
    }
    m_copiers.clear();
}

void PhotoPickCoordinator::setAlertShown(bool shown)
{
    if (m_alertShown != shown) {
        m_alertShown = shown;
        Q_EMIT alertShownChanged();
    }
}

} // namespace iOS_MediaPicker
