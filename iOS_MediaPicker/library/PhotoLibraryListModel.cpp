#include "PhotoLibraryListModel.h"

#include "Utilities.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace iOS_MediaPicker {

namespace {

std::optional<PhotoLibraryListModel::Kind> kindOf(const QMimeDatabase &database,
                                                  const QString &path)
{
    const QString name = database.mimeTypeForFile(path).name();
    using Kind = PhotoLibraryListModel::Kind;
    if (name.startsWith(QLatin1String("image/"))) {
        return Kind::image;
    }
    if (name.startsWith(QLatin1String("video/"))) {
        return Kind::video;
    }
    if (name.startsWith(QLatin1String("audio/"))) {
        return Kind::audio;
    }
    return std::nullopt;
}

void collect(const QString &folder, const QSet<PhotoLibraryListModel::Kind> &kinds,
             QSet<QString> &seen, QList<PhotoLibraryListModel::Entry> &entries)
{
    // Without QDir::Hidden the iterator neither lists hidden files nor
    // descends into hidden folders.
    const QMimeDatabase database;
    QDirIterator it(folder, QDir::Files | QDir::Readable | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString path = info.canonicalFilePath();
        const auto kind = kindOf(database, path);
        if (path.isEmpty() || !kind || !kinds.contains(*kind) || seen.contains(path)) {
            continue;
        }
        seen.insert(path);
        entries.append({path, *kind, info.lastModified(), {}, {}});
    }
}

} // namespace

PhotoLibraryListModel::PhotoLibraryListModel(QObject *parent) : QAbstractListModel(parent) {}

PhotoLibraryListModel::~PhotoLibraryListModel()
{
    m_liveGeneration->store(0);
}

QSet<PhotoLibraryListModel::Kind>
PhotoLibraryListModel::kindsFor(const QList<MediaFormat> &mediaTypes)
{
    QSet<Kind> kinds;
    for (const MediaFormat format : mediaTypes) {
        switch (format) {
        case MediaFormat::photo:
            kinds.insert(Kind::image);
            break;
        case MediaFormat::video:
            kinds.insert(Kind::video);
            break;
        case MediaFormat::livePhoto:
            kinds.insert(Kind::livePhoto);
            break;
        case MediaFormat::audio:
            break;
        }
    }
    return kinds.isEmpty() ? QSet<Kind>{Kind::video} : kinds;
}

QStringList PhotoLibraryListModel::libraryFolders()
{
    return {QStandardPaths::writableLocation(QStandardPaths::MoviesLocation),
            QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)};
}

QList<PhotoLibraryListModel::Entry> PhotoLibraryListModel::scan(const QStringList &folders,
                                                                const QSet<Kind> &kinds)
{
    QSet<QString> seen;
    QList<Entry> entries;
    for (const QString &folder : folders) {
        collect(folder, kinds, seen, entries);
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.modified > b.modified; });
    return entries;
}

PhotoLibraryListModel::Entry PhotoLibraryListModel::described(Entry entry,
                                                              const QString &thumbnailFolder)
{
    const QUrl url = QUrl::fromLocalFile(entry.path);
    double seconds = std::numeric_limits<double>::quiet_NaN();
    if (entry.kind == Kind::image) {
        entry.thumbnail = url;
    } else if (entry.kind == Kind::video) {
        const auto [frame, duration] = Utilities::videoThumbnailAndDuration(url);
        seconds = duration;
        const QByteArray key =
            (entry.path + QString::number(entry.modified.toMSecsSinceEpoch())).toUtf8();
        const QString file =
            QDir(thumbnailFolder)
                .filePath(QString::fromLatin1(
                              QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex()) +
                          QStringLiteral(".png"));
        if (!frame.isNull() && QDir().mkpath(thumbnailFolder) && frame.save(file, "PNG")) {
            entry.thumbnail = QUrl::fromLocalFile(file);
        }
    } else if (entry.kind == Kind::audio) {
        seconds = Utilities::mediaDuration(url);
    }
    if (std::isfinite(seconds)) {
        entry.duration = Utilities::formatDuration(seconds);
    }
    return entry;
}

QString PhotoLibraryListModel::thumbnailFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(QStringLiteral("library_thumbnails"));
}

void PhotoLibraryListModel::reload()
{
    const quint64 generation = ++m_generation;
    m_liveGeneration->store(generation);
    if (!m_loading) {
        m_loading = true;
        Q_EMIT loadingChanged();
    }
    QThreadPool::globalInstance()->start([model = QPointer<PhotoLibraryListModel>(this), generation,
                                          folders = m_folders, kinds = m_kinds] {
        QList<Entry> entries = scan(folders, kinds);
        // The pointer is read on the main thread only, where the model dies.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [model, generation, entries = std::move(entries)]() mutable {
                if (model) {
                    model->apply(generation, std::move(entries));
                }
            },
            Qt::QueuedConnection);
    });
}

void PhotoLibraryListModel::apply(quint64 generation, QList<Entry> entries)
{
    if (generation != m_generation) {
        return;
    }
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
    const auto listed = [this](const QString &path) {
        return std::any_of(m_entries.cbegin(), m_entries.cend(),
                           [&path](const Entry &e) { return e.path == path; });
    };
    const qsizetype before = m_selection.size();
    m_selection.removeIf([&listed](const QString &path) { return !listed(path); });
    m_loading = false;
    Q_EMIT countChanged();
    Q_EMIT loadingChanged();
    if (m_selection.size() != before) {
        Q_EMIT selectionChanged();
    }
    Q_EMIT loaded();
    describeEntries();
}

void PhotoLibraryListModel::describeEntries()
{
    QThreadPool::globalInstance()->start([model = QPointer<PhotoLibraryListModel>(this),
                                          generation = m_generation, live = m_liveGeneration,
                                          entries = m_entries, folder = thumbnailFolder()] {
        for (int row = 0; row < entries.size() && live->load() == generation; ++row) {
            Entry entry = described(entries.at(row), folder);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [model, generation, row, entry = std::move(entry)] {
                    if (model) {
                        model->describe(generation, row, entry);
                    }
                },
                Qt::QueuedConnection);
        }
    });
}

void PhotoLibraryListModel::describe(quint64 generation, int row, const Entry &entry)
{
    if (generation != m_generation || row >= count()) {
        return;
    }
    m_entries[row].thumbnail = entry.thumbnail;
    m_entries[row].duration = entry.duration;
    Q_EMIT dataChanged(index(row), index(row), {ThumbnailRole, DurationRole});
}

bool PhotoLibraryListModel::isSelected(int row) const
{
    return row >= 0 && row < count() && m_selection.contains(m_entries.at(row).path);
}

void PhotoLibraryListModel::setSelected(int row, bool selected)
{
    if (row < 0 || row >= count() || isSelected(row) == selected) {
        return;
    }
    const QString &path = m_entries.at(row).path;
    if (selected) {
        m_selection.append(path);
    } else {
        m_selection.removeAll(path);
    }
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {SelectedRole});
    Q_EMIT selectionChanged();
}

void PhotoLibraryListModel::clearSelection()
{
    const QStringList previous = std::exchange(m_selection, {});
    for (const QString &path : previous) {
        announceRow(path);
    }
    if (!previous.isEmpty()) {
        Q_EMIT selectionChanged();
    }
}

void PhotoLibraryListModel::announceRow(const QString &path)
{
    for (int row = 0; row < count(); ++row) {
        if (m_entries.at(row).path == path) {
            Q_EMIT dataChanged(index(row), index(row), {SelectedRole});
        }
    }
}

int PhotoLibraryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PhotoLibraryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    const Entry &item = m_entries.at(index.row());
    switch (role) {
    case UrlRole:
        return QUrl::fromLocalFile(item.path);
    case Qt::DisplayRole:
    case FileNameRole:
        return QFileInfo(item.path).fileName();
    case KindRole:
        return static_cast<int>(item.kind);
    case SelectedRole:
        return isSelected(index.row());
    case ThumbnailRole:
        return item.thumbnail;
    case DurationRole:
        return item.duration;
    default:
        return {};
    }
}

QHash<int, QByteArray> PhotoLibraryListModel::roleNames() const
{
    return {{UrlRole, "url"},           {FileNameRole, "fileName"},   {KindRole, "kind"},
            {SelectedRole, "selected"}, {ThumbnailRole, "thumbnail"}, {DurationRole, "duration"}};
}

} // namespace iOS_MediaPicker
