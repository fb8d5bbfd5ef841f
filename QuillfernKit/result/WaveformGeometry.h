#pragma once

#include <QList>

#include <vector>

namespace QuillfernKit {

// Where a waveform's bars stand and which position a touch means, in the
// control's own coordinates (points).
class WaveformGeometry
{
public:
    static constexpr double minimumHalfHeight = 0.1;
    static constexpr double strokeWidth = 0.3;

    struct Bar
    {
        double x;
        double top;
        double bottom;
    };

    // One vertical bar per sample: bar i at width × i ÷ n, centred on the
    // middle, half as tall as the scaled magnitude allows within the height,
    // never thinner than the minimum.
    static std::vector<Bar> bars(const QList<float> &samples, double width, double height,
                                 double volumeMultiplier);
    // The share of the waveform played at a position: 0 without a duration.
    static double playedFraction(double position, double fileDuration);
    // The position a touch at x means, within 0 … fileDuration.
    static double seekTarget(double x, double width, double fileDuration);
};

} // namespace QuillfernKit
