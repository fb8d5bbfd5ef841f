#pragma once

#include "FileIdentity.h"

#include <QQuickImageProvider>
#include <QUrl>

#include <optional>

namespace Tarnwick {

class ThumbnailCache;

// Serves "image://thumbnail/<size>-<mtime>/<path>": the version of the file
// is in the address, since Qt caches pictures by their address.
class ThumbnailImageProvider : public QQuickImageProvider
{
public:
    static constexpr const char *name = "thumbnail";

    explicit ThumbnailImageProvider(const ThumbnailCache &cache);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    static QUrl source(const FileIdentity &identity);
    // The identity an image id names; absent for a malformed id.
    static std::optional<FileIdentity> identityOf(const QString &id);

private:
    const ThumbnailCache &m_cache;
};

} // namespace Tarnwick
