#include "PhotoPickCoordinator.h"

#include "FileCopier.h"
#include "FilePathManager.h"
#include "OutsideFileName.h"
#include "PickerLog.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace iOS_MediaPicker {

PhotoPickCoordinator::PhotoPickCoordinator(QObject *parent) : LibraryPickCoordinator(parent) {}

PhotoPickCoordinator::~PhotoPickCoordinator()
{
    stopWorkers();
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
    beginPick(static_cast<int>(sources.size()));
    if (sources.isEmpty()) {
        return;
    }
    const QStringList names = destinationNames(sources);
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const QString destination = FilePathManager::getFileURL(names.at(i)).toLocalFile();
        auto copier = std::make_unique<FileCopier>(sources.at(i), destination);
        FileCopier *raw = copier.get();
        connect(raw, &FileCopier::progressChanged, alert(), &AlertViewController::updateProgress);
        connect(raw, &FileCopier::finished, this,
                [this, raw](bool ok, const QString &error) { copyFinished(raw, ok, error); });
        m_copiers.push_back(std::move(copier));
    }
    alert()->setTotalVideos(pickCount());
    alert()->setProcessedVideos(1);
    alert()->updateProgress(0);
    setAlertShown(true);
    for (const auto &copier : m_copiers) {
        copier->start();
    }
}

void PhotoPickCoordinator::copyFinished(FileCopier *copier, bool ok, const QString &error)
{
    if (ok) {
        itemMade(QUrl::fromLocalFile(copier->destination()),
                 MediaType::video(MediaType::VideoSource::url));
    } else {
        itemFailed(QStringLiteral("File copy error: ") + error);
    }
}

void PhotoPickCoordinator::itemCounted()
{
    alert()->setProcessedVideos(std::min(processedCount() + 1, pickCount()));
}

void PhotoPickCoordinator::releaseWorkers()
{
    // The copiers are done; they go once this call has returned to them.
    for (auto &copier : m_copiers) {
        copier.release()->deleteLater();
    }
    m_copiers.clear();
}

void PhotoPickCoordinator::stopWorkers()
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

} // namespace iOS_MediaPicker
