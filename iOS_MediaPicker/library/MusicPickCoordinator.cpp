#include "MusicPickCoordinator.h"

#include "FilePathManager.h"
#include "OutsideFileName.h"
#include "PickerLog.h"
#include "SongExport.h"

#include <QUrl>

namespace iOS_MediaPicker {

MusicPickCoordinator::MusicPickCoordinator(QObject *parent) : LibraryPickCoordinator(parent) {}

MusicPickCoordinator::~MusicPickCoordinator()
{
    stopWorkers();
}

void MusicPickCoordinator::pick(const QStringList &sources)
{
    beginPick(static_cast<int>(sources.size()));
    FilePathManager::clearPickedFiles();
    if (sources.isEmpty()) {
        return;
    }
    for (const QString &source : sources) {
        auto song = std::make_unique<SongExport>(source);
        SongExport *raw = song.get();
        connect(raw, &SongExport::probed, this,
                [this, raw](const QString &title) { songProbed(raw, title); });
        connect(raw, &SongExport::progressChanged, alert(), &AlertViewController::updateProgress);
        connect(raw, &SongExport::finished, this,
                [this, raw](bool ok, const QString &error) { songFinished(raw, ok, error); });
        m_songs.push_back(std::move(song));
    }
    alert()->updateProgress(0);
    setAlertShown(true);
    // Copied: a song that cannot start ends the pick within this loop.
    const std::vector<SongExport *> songs = [this] {
        std::vector<SongExport *> raw;
        for (const auto &song : m_songs) {
            raw.push_back(song.get());
        }
        return raw;
    }();
    for (SongExport *song : songs) {
        song->start();
    }
}

void MusicPickCoordinator::songProbed(SongExport *song, const QString &title)
{
    const QString name = SongExport::fileName(title);
    QString candidate = name;
    for (int number = 2; m_takenNames.contains(candidate); ++number) {
        candidate = OutsideFileName::numbered(name, number);
    }
    m_takenNames.insert(candidate);
    song->exportTo(FilePathManager::getFileURL(candidate).toLocalFile());
}

void MusicPickCoordinator::songFinished(SongExport *song, bool ok, const QString &error)
{
    if (ok) {
        itemMade(QUrl::fromLocalFile(song->destination()),
                 MediaType::audio(MediaType::AudioSource::url));
    } else {
        itemFailed(QStringLiteral("Export failed: ") + error);
    }
}

void MusicPickCoordinator::releaseWorkers()
{
    // The exports are done; they go once this call has returned to them.
    for (auto &song : m_songs) {
        song.release()->deleteLater();
    }
    m_songs.clear();
    m_takenNames.clear();
}

void MusicPickCoordinator::stopWorkers()
{
    for (const auto &song : m_songs) {
        if (song->cancel()) {
            PickerLog::line(QStringLiteral("Export failed: Export cancelled by user."));
        }
    }
    m_songs.clear();
    m_takenNames.clear();
}

} // namespace iOS_MediaPicker
