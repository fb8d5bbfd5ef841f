#include "FileListModel.h"

namespace Tarnwick {

FileListModel::FileListModel(QObject *parent) : QAbstractListModel(parent) {}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    const Row &item = row(index.row());
    switch (role) {
    case FileNameRole:
        return item.model.fileName;
    case FilePathRole:
        return item.entry.path;
    case FileURLRole:
        return item.model.fileURL;
    case DurationTextRole:
        return item.durationText;
    case SizeTextRole:
        return item.sizeText;
    case ThumbnailSourceRole:
        return item.thumbnailSource;
    case IsVideoRole:
        return item.isVideo;
    case IsRegularFileRole:
        return item.entry.isRegularFile;
    default:
        return {};
    }
}

QHash<int, QByteArray> FileListModel::roleNames() const
{
    return {{FileNameRole, "fileName"}, {FilePathRole, "filePath"},
            {FileURLRole, "fileURL"},   {DurationTextRole, "durationText"},
            {SizeTextRole, "sizeText"}, {ThumbnailSourceRole, "thumbnailSource"},
            {IsVideoRole, "isVideo"},   {IsRegularFileRole, "isRegularFile"}};
}

void FileListModel::reset(std::vector<Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void FileListModel::removeRow(int row)
{
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

int FileListModel::rowOf(const QString &path) const
{
    for (int i = 0; i < count(); ++i) {
        if (row(i).entry.path == path) {
            return i;
        }
    }
    return -1;
}

void FileListModel::setDurationText(int row, const QString &text)
{
    m_rows[size_t(row)].durationText = text;
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at, {DurationTextRole});
}

void FileListModel::setThumbnailSource(int row, const QUrl &source)
{
    m_rows[size_t(row)].thumbnailSource = source;
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at, {ThumbnailSourceRole});
}

} // namespace Tarnwick
