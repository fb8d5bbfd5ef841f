#pragma once

namespace QuillfernKit {

// Drawing and dragging rules of the capsule slider of the noise-reduction
// screens and the demo card. A range of zero span draws no progress and a
// slider of zero width reports 0, where the plain formulas divide by zero.
class AdvancedSliderMath
{
public:
    static constexpr double thumbDiameter = 20;
    static constexpr double draggedTrackHeight = 14;
    static constexpr double restingTrackHeight = 8;

    // value ÷ (upper − lower); 0 for an empty span or a value that is not finite.
    static double progressFraction(double value, double lower, double upper);
    static double progressWidth(double value, double lower, double upper, double width);
    // Moves the thumb so that its centre sits on the end of the progress.
    static double thumbOffset(double value, double lower, double upper, double width);
    // The pointer's position as a fraction of the width, not clamped.
    static double dragFraction(double x, double width);
    static double trackHeightWhileDragging(double trackHeight, bool shouldScaleThumb);
};

} // namespace QuillfernKit
