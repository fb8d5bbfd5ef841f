#include "WaveformRaster.h"

#include <algorithm>
#include <cmath>

namespace QuillfernKit {

namespace {

// The part of [from, to) that falls in the pixel row or column at `index`.
double overlap(double from, double to, int index)
{
    return std::max(0.0, std::min(to, index + 1.0) - std::max(from, double(index)));
}

} // namespace

QImage WaveformRaster::coverage(const std::vector<WaveformGeometry::Bar> &bars, QSize pixels,
                                double scale)
{
    QImage image(pixels, QImage::Format_Alpha8);
    if (image.isNull()) {
        return image;
    }
    std::vector<float> sums(std::size_t(pixels.width()) * std::size_t(pixels.height()), 0.0f);
    // A stroke thinner than a pixel would fade away on a desktop screen.
    const double halfStroke = std::max(WaveformGeometry::strokeWidth * scale, 1.0) * 0.5;
    for (const WaveformGeometry::Bar &bar : bars) {
        const double x = bar.x * scale;
        addBar(sums, pixels, x - halfStroke, x + halfStroke, bar.top * scale, bar.bottom * scale);
    }
    for (int row = 0; row < pixels.height(); ++row) {
        uchar *line = image.scanLine(row);
        const float *sum = sums.data() + std::size_t(row) * std::size_t(pixels.width());
        for (int column = 0; column < pixels.width(); ++column) {
            line[column] = static_cast<uchar>(std::lround(std::min(1.0f, sum[column]) * 255.0f));
        }
    }
    return image;
}

void WaveformRaster::addBar(std::vector<float> &sums, QSize pixels, double left, double right,
                            double top, double bottom)
{
    const int firstColumn = std::max(0, static_cast<int>(std::floor(left)));
    const int lastColumn = std::min(pixels.width() - 1, static_cast<int>(std::floor(right)));
    const int firstRow = std::max(0, static_cast<int>(std::floor(top)));
    const int lastRow = std::min(pixels.height() - 1, static_cast<int>(std::ceil(bottom)) - 1);
    for (int column = firstColumn; column <= lastColumn; ++column) {
        const double across = overlap(left, right, column);
        for (int row = firstRow; row <= lastRow; ++row) {
            sums[std::size_t(row) * std::size_t(pixels.width()) + std::size_t(column)] +=
                static_cast<float>(across * overlap(top, bottom, row));
        }
    }
}

QImage WaveformRaster::tinted(const QImage &coverage, const QColor &color)
{
    QImage image(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb opaque = color.rgba();
    for (int row = 0; row < coverage.height(); ++row) {
        const uchar *alpha = coverage.constScanLine(row);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int column = 0; column < coverage.width(); ++column) {
            const int a = qAlpha(opaque) * alpha[column] / 255;
            line[column] = qPremultiply(qRgba(qRed(opaque), qGreen(opaque), qBlue(opaque), a));
        }
    }
    return image;
}

} // namespace QuillfernKit
