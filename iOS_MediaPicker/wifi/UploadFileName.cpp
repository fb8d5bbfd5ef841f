#include "UploadFileName.h"

#include "OutsideFileName.h"

namespace iOS_MediaPicker {

QString UploadFileName::extension(const QString &safeName)
{
    const qsizetype dot = safeName.lastIndexOf(QLatin1Char('.'));
    return dot <= 0 ? QString() : safeName.mid(dot + 1).toLower();
}

QString UploadFileName::numbered(const QString &safeName, int n)
{
    return OutsideFileName::numbered(safeName, n);
}

} // namespace iOS_MediaPicker
