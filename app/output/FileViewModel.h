#pragma once

#include "FileListModel.h"
#include "FileViewModelServices.h"
#include "RowJobQueue.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QThreadPool>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <optional>

class QQmlEngine;

namespace Tarnwick {

// The Output tab's list: the output folder's entries newest first, with their
// play time, size and thumbnail made on workers for the rows on screen only.
class FileViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Roles: fileName, filePath, fileURL, durationText, sizeText,
    // thumbnailSource, isVideo, isRegularFile.
    Q_PROPERTY(QAbstractListModel *fileList READ fileList CONSTANT)
    Q_PROPERTY(bool showNoFile READ showNoFile NOTIFY showNoFileChanged)

public:
    explicit FileViewModel(QObject *parent = nullptr);
    FileViewModel(FileViewModelServices services, QObject *parent = nullptr);
    ~FileViewModel() override;

    QAbstractListModel *fileList();
    bool showNoFile() const { return m_showNoFile; }

    // Lists the output folder on a worker; the newest load wins.
    Q_INVOKABLE void loadFiles();
    // Removes the entries of the given rows (positions as they are now).
    // A row stays, and deleteFailed() is emitted, when something is left at
    // its path. True when every row was removed.
    Q_INVOKABLE bool deleteFiles(const QList<int> &rows);
    // The rows on screen (inclusive): facts and thumbnails are made for
    // them only, top row first; queued work for other rows is dropped.
    Q_INVOKABLE void setVisibleRows(int first, int last);

    // Serves image://thumbnail/<size>-<mtime>/<path> from the thumbnail cache.
    static void installImageProvider(QQmlEngine *engine);

Q_SIGNALS:
    void showNoFileChanged();
    void deleteFailed();
    // A load ended (its rows are in fileList, or it failed).
    void filesLoaded();
    // After a reload: the row that now holds the file that was the top
    // visible row, so the view can stay on it.
    void topRowMoved(int row);

private:
    void applyListing(quint64 load, const FolderListing &listing);
    FileListModel::Row rowFor(const FolderEntry &entry) const;
    void setShowNoFile(bool show);
    void scheduleVisibleWork();
    RowJobQueue::Job factsJob(const FolderEntry &entry);
    RowJobQueue::Job thumbnailJob(const FolderEntry &entry);
    // The row still showing exactly this version of a file, or -1.
    int rowShowing(const FileIdentity &identity) const;
    void storeDuration(const FileIdentity &identity, const QString &text);
    void storeThumbnail(const FileIdentity &identity, const std::optional<QByteArray> &png);
    bool removeRow(int row);

    FileViewModelServices m_services;
    FilePathManager m_filePathManager;
    FileListModel m_list;
    QHash<FileIdentity, QString> m_durations;
    // Tried once per load: a corrupt file does not start ffmpeg at every scroll.
    QSet<FileIdentity> m_failedThumbnails;
    // Paths deleted while the given load was the newest: that load's
    // listing may predate the removal.
    QHash<QString, quint64> m_deletedDuringLoad;
    // Set when the view model goes: running thumbnail processes are killed
    // rather than waited for. Outlives the queues, whose workers read it.
    std::atomic<bool> m_closing = false;
    RowJobQueue m_factsQueue;
    RowJobQueue m_thumbnailQueue;
    QThreadPool m_listingPool;
    quint64 m_loadCount = 0;
    bool m_showNoFile = false;
    int m_firstVisible = 0;
    int m_lastVisible = -1;
};

} // namespace Tarnwick
