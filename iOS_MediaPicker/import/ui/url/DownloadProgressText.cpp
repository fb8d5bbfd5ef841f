#include "DownloadProgressText.h"

#include "DownloadProgressFormat.h"

namespace iOS_MediaPicker {

DownloadProgressText::DownloadProgressText(QObject *parent) : QObject(parent) {}

QString DownloadProgressText::percent(double progress) const
{
    return DownloadProgressFormat::percent(progress);
}

QString DownloadProgressText::megabytes(double size) const
{
    return DownloadProgressFormat::megabytes(size);
}

} // namespace iOS_MediaPicker
