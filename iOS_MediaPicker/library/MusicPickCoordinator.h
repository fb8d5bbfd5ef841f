#pragma once

#include "LibraryPickCoordinator.h"

#include <QSet>
#include <QStringList>

#include <memory>
#include <vector>

namespace iOS_MediaPicker {

class SongExport;

// Turns the songs of one pick side by side into M4A files in the emptied
// picked-files folder under the progress alert (its file counters left at
// their first values), each named after the song's title, and hands them
// back as audio. Songs of equal titles become "title (2).m4a"... A failed
// export counts as done; Cancel stops every export and removes every file
// the pick wrote.
class MusicPickCoordinator : public LibraryPickCoordinator
{
    Q_OBJECT

public:
    explicit MusicPickCoordinator(QObject *parent = nullptr);
    ~MusicPickCoordinator() override;

    void pick(const QStringList &sources) override;

protected:
    void stopWorkers() override;
    void releaseWorkers() override;

private:
    void songProbed(SongExport *song, const QString &title);
    void songFinished(SongExport *song, bool ok, const QString &error);

    std::vector<std::unique_ptr<SongExport>> m_songs;
    QSet<QString> m_takenNames;
};

} // namespace iOS_MediaPicker
