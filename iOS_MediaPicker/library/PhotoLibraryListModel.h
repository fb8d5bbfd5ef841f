#pragma once

#include "PickerVocabulary.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <atomic>
#include <memory>

namespace iOS_MediaPicker {

// The media files under the user's library folders (subfolders included,
// hidden files and folders skipped), newest first, of the kinds a picker
// asks for, with the items a person has selected. The folders are read on a
// worker; the list and the selection live on the main thread. After each
// load a worker adds, row by row, each file's thumbnail (an image stands for
// itself, a clip gets its frame at 1.0 s as a cached PNG) and duration.
class PhotoLibraryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the pickers' view models")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    enum class Kind { image, video, livePhoto, audio };
    enum Role {
        UrlRole = Qt::UserRole + 1,
        FileNameRole,
        KindRole,
        SelectedRole,
        ThumbnailRole,
        DurationRole
    };
    Q_ENUM(Role)

    struct Entry
    {
        QString path;
        Kind kind = Kind::video;
        QDateTime modified;
        // Empty until the worker has made them.
        QUrl thumbnail;
        QString duration;
    };

    explicit PhotoLibraryListModel(QObject *parent = nullptr);
    ~PhotoLibraryListModel() override;

    // The kinds the photo library shows for a picker's media types: photo
    // gives images, video videos, live photo live photos; audio adds none and
    // nothing at all gives videos.
    static QSet<Kind> kindsFor(const QList<MediaFormat> &mediaTypes);
    // The user's Videos and Pictures folders.
    static QStringList libraryFolders();
    // Lists the folders at once, on the caller's thread.
    static QList<Entry> scan(const QStringList &folders, const QSet<Kind> &kinds);
    // The thumbnail and duration of one entry, on the caller's thread; clip
    // frames are stored in the thumbnail folder.
    static Entry described(Entry entry, const QString &thumbnailFolder);
    // Where the clips' frames are kept.
    static QString thumbnailFolder();

    void setFolders(const QStringList &folders) { m_folders = folders; }
    void setKinds(const QSet<Kind> &kinds) { m_kinds = kinds; }
    // Reads the folders again on a worker; loaded() follows on this thread.
    Q_INVOKABLE void reload();

    int count() const { return static_cast<int>(m_entries.size()); }
    bool loading() const { return m_loading; }
    const Entry &entry(int row) const { return m_entries.at(row); }

    int selectedCount() const { return static_cast<int>(m_selection.size()); }
    bool isSelected(int row) const;
    void setSelected(int row, bool selected);
    void clearSelection();
    // The selected files, in the order they were selected.
    const QStringList &selectedPaths() const { return m_selection; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();
    void selectionChanged();
    void loadingChanged();
    void loaded();

private:
    void apply(quint64 generation, QList<Entry> entries);
    void describeEntries();
    void describe(quint64 generation, int row, const Entry &entry);
    void announceRow(const QString &path);

    QStringList m_folders = libraryFolders();
    QSet<Kind> m_kinds = {Kind::video};
    QList<Entry> m_entries;
    QStringList m_selection;
    quint64 m_generation = 0;
    // The load the workers still serve; 0 once the model is gone.
    std::shared_ptr<std::atomic<quint64>> m_liveGeneration =
        std::make_shared<std::atomic<quint64>>(0);
    bool m_loading = false;
};

} // namespace iOS_MediaPicker
