#include "DownloadProgressFormat.h"

#include <cmath>

namespace iOS_MediaPicker {

QString DownloadProgressFormat::percent(double progress)
{
    const double value = progress * 100;
    // Above this the value no longer fits the integer of the text.
    constexpr double limit = 9.2e18;
    const long long whole =
        std::isfinite(value) && std::fabs(value) < limit ? static_cast<long long>(value) : 0;
    return QString::asprintf("%lld%%", whole);
}

QString DownloadProgressFormat::megabytes(double size)
{
    return QString::asprintf("%.2fMB", std::isfinite(size) ? size : 0.0);
}

} // namespace iOS_MediaPicker
