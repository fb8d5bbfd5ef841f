#pragma once

#include <QString>

namespace iOS_MediaPicker {

// File names that come from outside (a URL's last component, an upload, a
// title) made safe to store: no folder part, no control characters, no
// leading dots, never empty, at most 255 bytes of UTF-8 with the extension
// kept.
class OutsideFileName
{
public:
    static constexpr qsizetype maximumBytes = 255;

    static QString sanitized(const QString &name);
    // "name (n).ext" for n >= 2, the base cut so it stays within
    // maximumBytes; the name itself for n < 2.
    static QString numbered(const QString &safeName, int n);
    // folder/name, or "name (2).ext", "name (3).ext"... when taken.
    static QString unusedPathIn(const QString &folder, const QString &name);
    // Whether path lies directly inside folder (both made absolute and clean).
    static bool isDirectlyInside(const QString &folder, const QString &path);

private:
    static QString withoutControlCharacters(const QString &text);
    static QString cutToBytes(const QString &text, qsizetype bytes);
    static QString joined(const QString &base, const QString &extension);
};

} // namespace iOS_MediaPicker
