#pragma once

#include <QColor>
#include <QStringView>

namespace QuillfernKit {

// Colours written as hexadecimal text: "#rgb", "rrggbb" or "aarrggbb", with
// an optional "0x". Never fails: a text of any other length gives an almost
// invisible colour.
class Color
{
public:
    static QColor fromHex(QStringView hex);

private:
    static QStringView trimmedToAlphanumerics(QStringView text);
    static int hexDigit(QChar c);
    static quint64 scanHex(QStringView text);
};

} // namespace QuillfernKit
