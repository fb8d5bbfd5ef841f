#include "DocumentAssetItem.h"

namespace iOS_MediaPicker {

DocumentAssetItem::DocumentAssetItem(QObject *parent) : QObject(parent) {}

void DocumentAssetItem::setUrl(const QUrl &url)
{
    m_url = url;
    Q_EMIT urlChanged();
}

void DocumentAssetItem::setThumbnail(const QImage &thumbnail)
{
    m_thumbnail = thumbnail;
    Q_EMIT thumbnailChanged();
}

void DocumentAssetItem::setDuration_MM_SS(double seconds)
{
    m_duration = seconds;
    Q_EMIT duration_MM_SSChanged();
}

void DocumentAssetItem::setMediaType(const MediaType &mediaType)
{
    m_mediaType = mediaType;
}

} // namespace iOS_MediaPicker
