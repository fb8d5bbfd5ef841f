#include "QrCodeImage.h"

#include <QPainter>

#include <memory>
#include <qrencode.h>

namespace iOS_MediaPicker {

QImage QrCodeImage::render(const QString &text, int pixelsPerModule)
{
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(text.toUtf8().constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1),
        &QRcode_free);
    if (!code) {
        return {};
    }
    const int modules = code->width + 2 * quietZoneModules;
    QImage image(modules * pixelsPerModule, modules * pixelsPerModule, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            if (code->data[y * code->width + x] & 1) {
                painter.fillRect((x + quietZoneModules) * pixelsPerModule,
                                 (y + quietZoneModules) * pixelsPerModule, pixelsPerModule,
                                 pixelsPerModule, Qt::black);
            }
        }
    }
    return image;
}

} // namespace iOS_MediaPicker
