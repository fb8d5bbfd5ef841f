#pragma once

#include <QImage>
#include <QString>

namespace iOS_MediaPicker {

// A QR code (libqrencode, error correction M) as a black-on-white picture
// with the standard quiet zone of four modules around it.
class QrCodeImage
{
public:
    static constexpr int quietZoneModules = 4;

    // A null image when the text cannot be encoded.
    static QImage render(const QString &text, int pixelsPerModule = 8);
};

} // namespace iOS_MediaPicker
