#include "ThumbnailImageProvider.h"

#include "ThumbnailCache.h"

namespace Tarnwick {

ThumbnailImageProvider::ThumbnailImageProvider(const ThumbnailCache &cache)
    : QQuickImageProvider(QQuickImageProvider::Image), m_cache(cache)
{
}

QImage ThumbnailImageProvider::requestImage(const QString &id, QSize *size,
                                            const QSize &requestedSize)
{
    const auto identity = identityOf(id);
    const auto png = identity ? m_cache.find(*identity) : std::nullopt;
    QImage image;
    if (png) {
        image.loadFromData(*png, "PNG");
    }
    if (size != nullptr) {
        *size = image.size();
    }
    if (!image.isNull() && requestedSize.isValid() && !requestedSize.isEmpty()) {
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

QUrl ThumbnailImageProvider::source(const FileIdentity &identity)
{
    // Every character outside the unreserved set is escaped, so '#', '?'
    // and '%' in a name stay part of the path.
    const QByteArray path = QUrl::toPercentEncoding(identity.path, "/");
    return QUrl(QStringLiteral("image://%1/%2-%3")
                    .arg(QLatin1String(name))
                    .arg(identity.size)
                    .arg(identity.modifiedNs) +
                QString::fromLatin1(path));
}

std::optional<FileIdentity> ThumbnailImageProvider::identityOf(const QString &id)
{
    const qsizetype dash = id.indexOf(QLatin1Char('-'), 1);
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    if (dash < 0 || slash < dash) {
        return std::nullopt;
    }
    bool sizeOk = false;
    bool timeOk = false;
    FileIdentity identity;
    identity.size = id.left(dash).toLongLong(&sizeOk);
    identity.modifiedNs = id.mid(dash + 1, slash - dash - 1).toLongLong(&timeOk);
    identity.path = QUrl::fromPercentEncoding(id.mid(slash).toUtf8());
    if (!sizeOk || !timeOk) {
        return std::nullopt;
    }
    return identity;
}

} // namespace Tarnwick
