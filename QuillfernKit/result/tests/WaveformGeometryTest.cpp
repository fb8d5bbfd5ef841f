#include "WaveformGeometry.h"
#include "WaveformRaster.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace QuillfernKit;

namespace {
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
} // namespace

TEST(WaveformGeometry, BarsStandEvenlyAndScaleTheMagnitudeWithinTheHeight)
{
    struct Case
    {
        const char *name;
        QList<float> samples;
        double width, height, multiplier;
        std::vector<WaveformGeometry::Bar> bars;
    };
    const std::vector<Case> cases = {
        {"no samples", {}, 200, 100, 1, {}},
        {"silence draws the minimum, centred",
         {0, 0},
         200,
         100,
         1,
         {{0, 49.9, 50.1}, {100, 49.9, 50.1}}},
        {"a multiplier of 0 draws the minimum", {0.8f}, 200, 100, 0, {{0, 49.9, 50.1}}},
        {"0.6 times 2 fills the height", {0.6f}, 200, 100, 2, {{0, 0, 100}}},
        {"negative samples count by magnitude",
         {-0.5f, 0.25f, 1, -1},
         200,
         100,
         1,
         {{0, 25, 75}, {50, 37.5, 62.5}, {100, 0, 100}, {150, 0, 100}}},
        {"a scaled half of exactly the minimum keeps it, a larger one is drawn",
         {0.25f, 0.5f},
         10,
         0.8,
         1,
         {{0, 0.3, 0.5}, {5, 0.2, 0.6}}},
        {"a flat control never lets a bar leave it",
         {0, 1},
         10,
         0.1,
         1,
         {{0, 0, 0.1}, {5, 0, 0.1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto bars = WaveformGeometry::bars(c.samples, c.width, c.height, c.multiplier);
        ASSERT_EQ(bars.size(), c.bars.size());
        for (std::size_t i = 0; i < bars.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(bars[i].x, c.bars[i].x);
            EXPECT_NEAR(bars[i].top, c.bars[i].top, 1e-9);
            EXPECT_NEAR(bars[i].bottom, c.bars[i].bottom, 1e-9);
        }
    }
}

TEST(WaveformGeometry, TheLastOfManyBarsStandsOneBarShortOfTheRightEdge)
{
    const QList<float> samples(19999, 0.5f);
    const auto bars = WaveformGeometry::bars(samples, 1000, 80, 1);
    ASSERT_EQ(bars.size(), 19999u);
    EXPECT_DOUBLE_EQ(bars.back().x, 1000.0 * 19998 / 19999);
}

TEST(WaveformGeometry, TouchesAndTapsMapToAClampedPosition)
{
    struct Case
    {
        double x, width, fileDuration, target;
    };
    const std::vector<Case> cases = {
        {50, 200, 200000, 50000},   {0, 200, 200000, 0},        {200, 200, 200000, 200000},
        {260, 200, 200000, 200000}, {-30, 200, 200000, 0},      {100, 200, 0, 0},
        {100, 0, 200000, 0},        {notANumber, 200, 1000, 0}, {100, 200, -5, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " of " << c.width << " over " << c.fileDuration);
        EXPECT_DOUBLE_EQ(WaveformGeometry::seekTarget(c.x, c.width, c.fileDuration), c.target);
    }
}

TEST(WaveformGeometry, PlayedFractionFollowsThePositionWithinTheDuration)
{
    struct Case
    {
        double position, fileDuration, fraction;
    };
    const std::vector<Case> cases = {
        {0, 1000, 0},  {250, 1000, 0.25}, {1000, 1000, 1}, {1500, 1000, 1},
        {-5, 1000, 0}, {500, 0, 0},       {500, -1, 0},    {notANumber, 1000, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " of " << c.fileDuration);
        EXPECT_DOUBLE_EQ(WaveformGeometry::playedFraction(c.position, c.fileDuration), c.fraction);
    }
}

TEST(WaveformRaster, StrokesCoverOnlyTheirColumnsAndRows)
{
    // Bars at x = 0, 10, 20, 30 on a 40 × 20 control: full, minimum, full, none beyond.
    const auto bars = WaveformGeometry::bars({1, 0, 1, 0}, 40, 20, 1);
    struct Case
    {
        double scale;
        int column, row, alpha;
    };
    const std::vector<Case> cases = {
        {1, 0, 0, 128},  {1, 0, 19, 128}, {1, 1, 10, 0},   {1, 9, 0, 0},    {1, 9, 10, 13},
        {1, 10, 9, 13},  {1, 19, 5, 128}, {1, 20, 5, 128}, {1, 21, 5, 0},   {1, 5, 10, 0},
        {2, 0, 39, 128}, {2, 19, 0, 0},   {2, 19, 20, 26}, {2, 20, 19, 26}, {2, 39, 20, 128},
        {2, 40, 0, 128}, {2, 41, 20, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "scale " << c.scale << " at " << c.column << "," << c.row);
        const QImage coverage =
            WaveformRaster::coverage(bars, QSize(int(40 * c.scale), int(20 * c.scale)), c.scale);
        ASSERT_EQ(coverage.format(), QImage::Format_Alpha8);
        EXPECT_EQ(coverage.constScanLine(c.row)[c.column], c.alpha);
    }
}

TEST(WaveformRaster, TintFillsTheCoverageWithOneColour)
{
    const auto bars = WaveformGeometry::bars({1}, 4, 4, 1);
    const QImage coverage = WaveformRaster::coverage(bars, QSize(4, 4), 1);
    const QImage tinted = WaveformRaster::tinted(coverage, QColor(255, 94, 89));
    ASSERT_EQ(tinted.format(), QImage::Format_ARGB32_Premultiplied);
    const auto *row = reinterpret_cast<const QRgb *>(tinted.constScanLine(2));
    EXPECT_EQ(row[0], qPremultiply(qRgba(255, 94, 89, 128)));
    EXPECT_EQ(row[3], qRgba(0, 0, 0, 0));
}
