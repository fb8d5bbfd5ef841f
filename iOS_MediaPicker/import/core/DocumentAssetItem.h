#pragma once

#include "MediaType.h"

#include <QImage>
#include <QObject>
#include <QUrl>
#include <QUuid>

namespace iOS_MediaPicker {

// One file taken from the file system or downloaded: its location, a
// thumbnail and duration (seconds) that may arrive later, and its kind.
// Main thread only.
class DocumentAssetItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ idText CONSTANT)
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QImage thumbnail READ thumbnail WRITE setThumbnail NOTIFY thumbnailChanged)
    Q_PROPERTY(double duration_MM_SS READ duration_MM_SS WRITE setDuration_MM_SS NOTIFY
                   duration_MM_SSChanged)

public:
    explicit DocumentAssetItem(QObject *parent = nullptr);

    const QUuid &id() const { return m_id; }
    QString idText() const { return m_id.toString(QUuid::WithoutBraces); }
    const QUrl &url() const { return m_url; }
    void setUrl(const QUrl &url);
    const QImage &thumbnail() const { return m_thumbnail; }
    void setThumbnail(const QImage &thumbnail);
    double duration_MM_SS() const { return m_duration; }
    void setDuration_MM_SS(double seconds);
    const MediaType &mediaType() const { return m_mediaType; }
    void setMediaType(const MediaType &mediaType);

Q_SIGNALS:
    void urlChanged();
    void thumbnailChanged();
    void duration_MM_SSChanged();

private:
    QUuid m_id = QUuid::createUuid();
    QUrl m_url;
    QImage m_thumbnail;
    double m_duration = 0;
    MediaType m_mediaType;
};

} // namespace iOS_MediaPicker
