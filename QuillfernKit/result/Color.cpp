#include "Color.h"

#include <limits>

namespace QuillfernKit {

QColor Color::fromHex(QStringView hex)
{
    const QStringView text = trimmedToAlphanumerics(hex);
    const quint64 v = scanHex(text);
    switch (text.size()) {
    case 3:
        return QColor(int(v >> 8) * 17, int((v >> 4) & 15) * 17, int(v & 15) * 17, 255);
    case 6:
        return QColor(int(v >> 16), int((v >> 8) & 255), int(v & 255), 255);
    case 8:
        return QColor(int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255), int(v >> 24));
    default:
        return QColor(1, 1, 0, 1);
    }
}

QStringView Color::trimmedToAlphanumerics(QStringView text)
{
    while (!text.isEmpty() && !text.front().isLetterOrNumber()) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && !text.back().isLetterOrNumber()) {
        text.chop(1);
    }
    return text;
}

int Color::hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

// Reads hexadecimal digits up to the first other character, after an
// optional "0x"; a value too large for 64 bits saturates.
quint64 Color::scanHex(QStringView text)
{
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X') &&
        hexDigit(text[2]) >= 0) {
        text = text.sliced(2);
    }
    constexpr quint64 largest = std::numeric_limits<quint64>::max();
    quint64 v = 0;
    for (const QChar c : text) {
        const int digit = hexDigit(c);
        if (digit < 0) {
            break;
        }
        v = v > (largest >> 4) ? largest : (v << 4) | quint64(digit);
    }
    return v;
}

} // namespace QuillfernKit
