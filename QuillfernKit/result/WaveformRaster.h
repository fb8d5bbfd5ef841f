#pragma once

#include "WaveformGeometry.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <vector>

namespace QuillfernKit {

// Writes a waveform's bar strokes straight into pixels, so that the scene
// graph draws two textured rectangles instead of thousands of lines.
class WaveformRaster
{
public:
    // Coverage of the strokes per pixel (Alpha8) for bars laid out in points,
    // at `scale` pixels per point.
    static QImage coverage(const std::vector<WaveformGeometry::Bar> &bars, QSize pixels,
                           double scale);
    // The coverage filled with one colour (premultiplied ARGB).
    static QImage tinted(const QImage &coverage, const QColor &color);

private:
    static void addBar(std::vector<float> &sums, QSize pixels, double left, double right,
                       double top, double bottom);
};

} // namespace QuillfernKit
