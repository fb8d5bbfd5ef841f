#pragma once

#include "FileIdentity.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>

#include <optional>

namespace Tarnwick {

// Thumbnails kept encoded (a few KB each) by path, each valid for one
// version of its file only. Shared by the view models and the image
// provider, which reads it on the image loading thread.
class ThumbnailCache
{
public:
    static ThumbnailCache &shared();

    void insert(const FileIdentity &identity, const QByteArray &png);
    // The picture of exactly this version of the file.
    std::optional<QByteArray> find(const FileIdentity &identity) const;
    void remove(const QString &path);
    void clear();
    qsizetype count() const;

private:
    struct Item
    {
        FileIdentity identity;
        QByteArray png;
    };

    mutable QMutex m_mutex;
    QHash<QString, Item> m_items;
};

} // namespace Tarnwick
