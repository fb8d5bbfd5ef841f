#pragma once

#include <QString>

namespace iOS_MediaPicker {

// File names that came from outside (an uploading browser) made safe to
// create inside one folder: only what follows the last '/' or '\', without
// control characters or leading dots, at most 255 UTF-8 bytes with the
// extension kept, and "download" when no base name is left.
class UploadFileName
{
public:
    static constexpr qsizetype maximumBytes = 255;

    static QString sanitised(const QString &outsideName);

    // The lower-case extension of a sanitised name, without the dot.
    static QString extension(const QString &safeName);

    // "name (n).ext" for n >= 2, still within the byte limit; the name
    // itself for n < 2.
    static QString numbered(const QString &safeName, int n);
};

} // namespace iOS_MediaPicker
