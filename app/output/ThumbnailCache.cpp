#include "ThumbnailCache.h"

#include <QMutexLocker>

namespace Tarnwick {

ThumbnailCache &ThumbnailCache::shared()
{
    static ThumbnailCache cache;
    return cache;
}

void ThumbnailCache::insert(const FileIdentity &identity, const QByteArray &png)
{
    const QMutexLocker lock(&m_mutex);
    m_items.insert(identity.path, Item{identity, png});
}

std::optional<QByteArray> ThumbnailCache::find(const FileIdentity &identity) const
{
    const QMutexLocker lock(&m_mutex);
    const auto item = m_items.constFind(identity.path);
    if (item == m_items.constEnd() || !(item->identity == identity)) {
        return std::nullopt;
    }
    return item->png;
}

void ThumbnailCache::remove(const QString &path)
{
    const QMutexLocker lock(&m_mutex);
    m_items.remove(path);
}

void ThumbnailCache::clear()
{
    const QMutexLocker lock(&m_mutex);
    m_items.clear();
}

qsizetype ThumbnailCache::count() const
{
    const QMutexLocker lock(&m_mutex);
    return m_items.size();
}

} // namespace Tarnwick
