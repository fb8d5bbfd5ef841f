#pragma once

#include "FileModel.h"
#include "FolderEntry.h"

#include <QAbstractListModel>
#include <QUrl>

#include <vector>

namespace Tarnwick {

// The Output tab's rows with what is known of each so far.
class FileListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        FileNameRole = Qt::UserRole + 1,
        FilePathRole,
        FileURLRole,
        DurationTextRole,
        SizeTextRole,
        ThumbnailSourceRole,
        IsVideoRole,
        IsRegularFileRole,
    };

    struct Row
    {
        FileModel model;
        FolderEntry entry;
        bool isVideo = false;
        QString durationText;
        QString sizeText;
        QUrl thumbnailSource;
    };

    explicit FileListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(std::vector<Row> rows);
    void removeRow(int row);
    const Row &row(int row) const { return m_rows[size_t(row)]; }
    int count() const { return int(m_rows.size()); }
    // The first row of a path, or -1.
    int rowOf(const QString &path) const;
    void setDurationText(int row, const QString &text);
    void setThumbnailSource(int row, const QUrl &source);

private:
    std::vector<Row> m_rows;
};

} // namespace Tarnwick
