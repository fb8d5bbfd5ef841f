#include "AdvancedSliderMath.h"

#include <cmath>

namespace QuillfernKit {

double AdvancedSliderMath::progressFraction(double value, double lower, double upper)
{
    const double span = upper - lower;
    if (!(span > 0) || !std::isfinite(span) || !std::isfinite(value)) {
        return 0;
    }
    return value / span;
}

double AdvancedSliderMath::progressWidth(double value, double lower, double upper, double width)
{
    return progressFraction(value, lower, upper) * width;
}

double AdvancedSliderMath::thumbOffset(double value, double lower, double upper, double width)
{
    return progressWidth(value, lower, upper, width) - thumbDiameter / 2;
}

double AdvancedSliderMath::dragFraction(double x, double width)
{
    if (!(width > 0) || !std::isfinite(width) || !std::isfinite(x)) {
        return 0;
    }
    return x / width;
}

double AdvancedSliderMath::trackHeightWhileDragging(double trackHeight, bool shouldScaleThumb)
{
    return shouldScaleThumb && trackHeight <= restingTrackHeight ? draggedTrackHeight : trackHeight;
}

} // namespace QuillfernKit
