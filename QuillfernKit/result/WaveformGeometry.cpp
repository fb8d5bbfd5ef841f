#include "WaveformGeometry.h"

#include <algorithm>
#include <cmath>

namespace QuillfernKit {

std::vector<WaveformGeometry::Bar> WaveformGeometry::bars(const QList<float> &samples, double width,
                                                          double height, double volumeMultiplier)
{
    std::vector<Bar> result;
    if (samples.isEmpty()) {
        return result;
    }
    const auto n = static_cast<double>(samples.size());
    const double mid = height * 0.5;
    const double floor = std::min(mid, minimumHalfHeight);
    result.reserve(samples.size());
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const double a = mid * (volumeMultiplier * std::abs(double(samples[i])));
        const double half = a <= minimumHalfHeight || std::isnan(a) ? floor : std::min(mid, a);
        result.push_back({width / n * double(i), mid - half, mid + half});
    }
    return result;
}

double WaveformGeometry::playedFraction(double position, double fileDuration)
{
    if (!(fileDuration > 0) || !std::isfinite(position)) {
        return 0;
    }
    return std::clamp(position / fileDuration, 0.0, 1.0);
}

double WaveformGeometry::seekTarget(double x, double width, double fileDuration)
{
    if (!(width > 0) || !(fileDuration > 0) || std::isnan(x)) {
        return 0;
    }
    return std::min(fileDuration, std::max(0.0, x / width * fileDuration));
}

} // namespace QuillfernKit
