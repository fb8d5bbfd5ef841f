#pragma once

#include "OutsideFileName.h"

#include <QString>

namespace iOS_MediaPicker {

// What the upload server does with a sanitised file name (see
// OutsideFileName): its type, and the numbered names tried when it is taken.
class UploadFileName
{
public:
    static constexpr qsizetype maximumBytes = OutsideFileName::maximumBytes;

    // The lower-case extension of a sanitised name, without the dot.
    static QString extension(const QString &safeName);

    // See OutsideFileName::numbered.
    static QString numbered(const QString &safeName, int n);
};

} // namespace iOS_MediaPicker
