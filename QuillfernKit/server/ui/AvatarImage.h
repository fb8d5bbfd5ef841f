#pragma once

// A round avatar for any screen that shows the account: the profile dialog
// here and the settings' account card use the same item (QML type
// AvatarImage in QuillfernKit.Server).

#include <QFutureWatcher>
#include <QImage>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

class QNetworkReply;

namespace QuillfernKit {

// Shows the picture at `source` scaled to fill a circle, with a soft black
// shadow around it, inside a margin of `shadowRadius` on every side; until a
// picture has arrived, and whenever none can be had, a grey circle with a
// person drawn on it (no shadow). Only addresses AvatarAddress allows are
// loaded, redirects included; a download larger than maximumDownloadBytes is
// cut off before anything is decoded, and decoding runs off the GUI thread.
class AvatarImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(
        qreal shadowRadius READ shadowRadius WRITE setShadowRadius NOTIFY shadowRadiusChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY statusChanged)

public:
    enum class Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    static constexpr qint64 maximumDownloadBytes = 2 * 1024 * 1024;
    static constexpr int maximumDimension = 4096;
    static constexpr qreal shadowOpacity = 0.33;

    explicit AvatarImage(QQuickItem *parent = nullptr);
    ~AvatarImage() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    qreal shadowRadius() const { return m_shadowRadius; }
    void setShadowRadius(qreal radius);
    Status status() const { return m_status; }
    bool hasImage() const { return m_status == Status::Ready; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sourceChanged();
    void shadowRadiusChanged();
    void statusChanged();

private:
    void load();
    void stop();
    void checkRedirect(const QUrl &target);
    void checkSize();
    void downloaded();
    void decoded();
    void setStatus(Status status);
    QRectF circle() const;
    void paintPlaceholder(QPainter *painter, const QRectF &circle) const;
    void paintPicture(QPainter *painter, const QRectF &circle) const;

    QUrl m_source;
    qreal m_shadowRadius = 4;
    Status m_status = Status::Null;
    QImage m_image;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_bytes;
    QFutureWatcher<QImage> *m_decoding = nullptr;
};

} // namespace QuillfernKit
