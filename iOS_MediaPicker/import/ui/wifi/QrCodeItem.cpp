#include "QrCodeItem.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace iOS_MediaPicker {

QrCodeItem::QrCodeItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
    setFillColor(Qt::white);
}

void QrCodeItem::setImage(const QImage &image)
{
    m_image = image;
    update();
    Q_EMIT imageChanged();
}

void QrCodeItem::paint(QPainter *painter)
{
    if (m_image.isNull()) {
        return;
    }
    // Whole pixels per module, so every module is drawn the same size.
    const qreal fit = std::min(width(), height()) / m_image.width();
    const qreal scale = fit >= 1.0 ? std::floor(fit) : fit;
    const QSizeF size = QSizeF(m_image.size()) * scale;
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2),
                        size);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(target, m_image);
}

} // namespace iOS_MediaPicker
