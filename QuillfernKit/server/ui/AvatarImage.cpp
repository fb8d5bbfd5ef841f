#include "AvatarImage.h"

#include "AvatarAddress.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtConcurrent/QtConcurrentRun>

namespace QuillfernKit {

namespace {

constexpr int transferTimeoutMs = 15000;
constexpr int allocationLimitMb = 64;

// Off the GUI thread: refuses pictures larger than the limit before decoding.
QImage decode(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(allocationLimitMb);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > AvatarImage::maximumDimension ||
        size.height() > AvatarImage::maximumDimension) {
        return {};
    }
    return reader.read();
}

} // namespace

AvatarImage::AvatarImage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    m_network.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

AvatarImage::~AvatarImage()
{
    stop();
}

void AvatarImage::setSource(const QUrl &source)
{
    if (source == m_source) {
        return;
    }
    m_source = source;
    Q_EMIT sourceChanged();
    load();
}

void AvatarImage::setShadowRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_shadowRadius)) {
        return;
    }
    m_shadowRadius = radius;
    Q_EMIT shadowRadiusChanged();
    update();
}

void AvatarImage::load()
{
    stop();
    m_image = QImage();
    update();
    if (m_source.isEmpty()) {
        setStatus(Status::Null);
        return;
    }
    if (!AvatarAddress::isAllowed(m_source)) {
        setStatus(Status::Error);
        return;
    }
    QNetworkRequest request(m_source);
    request.setTransferTimeout(transferTimeoutMs);
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::redirected, this, &AvatarImage::checkRedirect);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &AvatarImage::checkSize);
    connect(m_reply, &QNetworkReply::readyRead, this, &AvatarImage::checkSize);
    connect(m_reply, &QNetworkReply::finished, this, &AvatarImage::downloaded);
    setStatus(Status::Loading);
}

void AvatarImage::stop()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    if (m_decoding) {
        // The worker finishes on its own; its picture is dropped with the watcher.
        m_decoding->disconnect(this);
        m_decoding->deleteLater();
        m_decoding = nullptr;
    }
    m_bytes.clear();
}

void AvatarImage::checkRedirect(const QUrl &target)
{
    if (AvatarAddress::isAllowed(target)) {
        Q_EMIT m_reply->redirectAllowed();
        return;
    }
    stop();
    setStatus(Status::Error);
}

void AvatarImage::checkSize()
{
    const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
    const qint64 received = m_bytes.size() + m_reply->bytesAvailable();
    if ((announced.isValid() && announced.toLongLong() > maximumDownloadBytes) ||
        received > maximumDownloadBytes) {
        stop();
        setStatus(Status::Error);
        return;
    }
    m_bytes += m_reply->readAll();
}

void AvatarImage::downloaded()
{
    checkSize();
    if (!m_reply) {
        return; // refused as too large
    }
    const bool failed = m_reply->error() != QNetworkReply::NoError;
    const QByteArray bytes = m_bytes;
    stop();
    if (failed || bytes.isEmpty()) {
        setStatus(Status::Error);
        return;
    }
    m_decoding = new QFutureWatcher<QImage>(this);
    connect(m_decoding, &QFutureWatcher<QImage>::finished, this, &AvatarImage::decoded);
    m_decoding->setFuture(QtConcurrent::run(decode, bytes));
}

void AvatarImage::decoded()
{
    const QImage image = m_decoding->result();
    m_decoding->deleteLater();
    m_decoding = nullptr;
    m_image = image;
    setStatus(image.isNull() ? Status::Error : Status::Ready);
    update();
}

void AvatarImage::setStatus(Status status)
{
    if (status == m_status) {
        return;
    }
    m_status = status;
    Q_EMIT statusChanged();
}

QRectF AvatarImage::circle() const
{
    const qreal diameter = std::max(0.0, std::min(width(), height()) - 2 * m_shadowRadius);
    return {(width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter};
}

void AvatarImage::paint(QPainter *painter)
{
    const QRectF area = circle();
    if (area.isEmpty()) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_image.isNull()) {
        paintPlaceholder(painter, area);
    } else {
        paintPicture(painter, area);
    }
}

void AvatarImage::paintPlaceholder(QPainter *painter, const QRectF &area) const
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0xe5, 0xe5, 0xea));
    painter->drawEllipse(area);

    // A person: a head over rounded shoulders, in grey.
    const qreal d = area.width();
    const QPointF c = area.center();
    painter->setBrush(QColor(0x8e, 0x8e, 0x93));
    painter->drawEllipse(QPointF(c.x(), c.y() - d * 0.1), d * 0.14, d * 0.14);
    QPainterPath body;
    const QRectF shoulders(c.x() - d * 0.26, c.y() + d * 0.08, d * 0.52, d * 0.4);
    body.moveTo(shoulders.left(), shoulders.center().y());
    body.arcTo(shoulders, 180, -180);
    body.closeSubpath();
    painter->drawPath(body);
}

void AvatarImage::paintPicture(QPainter *painter, const QRectF &area) const
{
    const qreal radius = area.width() / 2;
    if (m_shadowRadius > 0) {
        const qreal outer = radius + m_shadowRadius;
        QRadialGradient shadow(area.center(), outer);
        shadow.setColorAt(radius / outer, QColor::fromRgbF(0, 0, 0, shadowOpacity));
        shadow.setColorAt(1, Qt::transparent);
        painter->setPen(Qt::NoPen);
        painter->setBrush(shadow);
        painter->drawEllipse(area.center(), outer, outer);
    }
    // Scaled to fill the circle, the overflow cropped evenly.
    const QSizeF filled =
        QSizeF(m_image.size()).scaled(area.size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target(area.center().x() - filled.width() / 2,
                        area.center().y() - filled.height() / 2, filled.width(), filled.height());
    QPainterPath clip;
    clip.addEllipse(area);
    painter->setClipPath(clip);
    painter->drawImage(target, m_image);
}

} // namespace QuillfernKit
