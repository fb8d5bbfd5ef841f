#include "AdvancedSliderMath.h"
#include "Color.h"
#include "ViewTexts.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace QuillfernKit;

namespace {
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
} // namespace

TEST(ColorFromHex, LengthOfTheTrimmedTextChoosesTheLayout)
{
    struct Case
    {
        QString text;
        int red, green, blue, alpha;
    };
    const std::vector<Case> cases = {
        {"#ff5e59", 255, 94, 89, 255},
        {"#abc", 170, 187, 204, 255},
        {"80FF0000", 255, 0, 0, 128},
        {"#12345", 1, 1, 0, 1},
        {"zzzzzz", 0, 0, 0, 255},
        {"  #ff5e59  ", 255, 94, 89, 255},
        {"#ff 5e59", 1, 1, 0, 1},
        {"#FF5E59", 255, 94, 89, 255},
        {"ff5e5g", 15, 245, 229, 255},
        {"0x1234", 0, 18, 52, 255},
        {"", 1, 1, 0, 1},
        {"#ffffffffff", 1, 1, 0, 1},
        {"(#00ff00)", 0, 255, 0, 255},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QColor color = Color::fromHex(c.text);
        EXPECT_EQ(color.red(), c.red);
        EXPECT_EQ(color.green(), c.green);
        EXPECT_EQ(color.blue(), c.blue);
        EXPECT_EQ(color.alpha(), c.alpha);
    }
}

TEST(ViewTexts, TimeLabelsRoundUpAndCutToWholeSeconds)
{
    struct Case
    {
        double value, total;
        const char *elapsed, *remaining, *totalText;
    };
    const std::vector<Case> cases = {
        {0, 83000, "00:00", "-01:23", "01:23"},
        {1500, 3000, "00:01", "-00:02", "00:03"},
        {999.2, 3000, "00:01", "-00:02", "00:03"},
        {3000, 3000, "00:03", "-00:00", "00:03"},
        {0, 3725000, "00:00", "-62:05", "62:05"},
        {notANumber, infinity, "00:00", "-00:00", "00:00"},
        {-infinity, 60000, "00:00", "-01:00", "01:00"},
        {5000, 3000, "00:05", "-00:00", "00:03"},
        {-1500, 3000, "00:00", "-00:03", "00:03"},
        {1e300, 1e300, "16666666666:40", "-00:00", "16666666666:40"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " of " << c.total);
        EXPECT_EQ(ViewTexts::elapsedText(c.value).toStdString(), c.elapsed);
        EXPECT_EQ(ViewTexts::remainingText(c.value, c.total).toStdString(), c.remaining);
        EXPECT_EQ(ViewTexts::elapsedText(c.total).toStdString(), c.totalText);
    }
}

TEST(ViewTexts, PercentIsTheWholePartOfTheFractionTimesAHundred)
{
    struct Case
    {
        double fraction;
        const char *text;
    };
    const std::vector<Case> cases = {
        {0, "0%"},
        {0.42, "42%"},
        {0.999, "99%"},
        {0.0049, "0%"},
        {1, "100%"},
        {1.5, "150%"},
        {-0.25, "-25%"},
        {notANumber, "0%"},
        {infinity, "0%"},
        {-infinity, "0%"},
        {1e300, "999999986991104%"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fraction);
        EXPECT_EQ(ViewTexts::percentText(c.fraction).toStdString(), c.text);
    }
}

TEST(ViewTexts, PitchAndSpeedTexts)
{
    struct Case
    {
        int value;
        const char *pitch, *speed;
    };
    const std::vector<Case> cases = {
        {3, "+3", "0.03x"},   {0, "0", "0.00x"},      {-3, "-3", "-0.03x"},
        {65, "+65", "0.65x"}, {105, "+105", "1.05x"}, {200, "+200", "2.00x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ViewTexts::pitchText(c.value).toStdString(), c.pitch);
        EXPECT_EQ(ViewTexts::speedText(c.value).toStdString(), c.speed);
    }
}

TEST(AdvancedSliderMath, ProgressAndThumbFollowTheValueAndSurviveEmptySpans)
{
    struct Case
    {
        double value, lower, upper, width;
        double progress, thumb;
    };
    const std::vector<Case> cases = {
        {5, 0, 10, 200, 100, 90},         {0, 0, 10, 200, 0, -10}, {10, 0, 10, 200, 200, 190},
        {0, 0, 0, 200, 0, -10},           {3, 5, 5, 200, 0, -10},  {3, 10, 0, 200, 0, -10},
        {notANumber, 0, 10, 200, 0, -10}, {5, 0, 10, 0, 0, -10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.value << " in " << c.lower << ".." << c.upper << " over " << c.width);
        EXPECT_DOUBLE_EQ(AdvancedSliderMath::progressWidth(c.value, c.lower, c.upper, c.width),
                         c.progress);
        EXPECT_DOUBLE_EQ(AdvancedSliderMath::thumbOffset(c.value, c.lower, c.upper, c.width),
                         c.thumb);
    }
}

TEST(AdvancedSliderMath, DragReportsAnUnclampedFractionAndZeroWithoutAWidth)
{
    struct Case
    {
        double x, width, fraction;
    };
    const std::vector<Case> cases = {
        {50, 200, 0.25}, {240, 200, 1.2},      {-20, 200, -0.1},  {50, 0, 0},
        {50, -10, 0},    {notANumber, 200, 0}, {50, infinity, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " of " << c.width);
        EXPECT_DOUBLE_EQ(AdvancedSliderMath::dragFraction(c.x, c.width), c.fraction);
    }
}

TEST(AdvancedSliderMath, TrackThickensWhileDraggingOnlyWhenScalingAThinTrack)
{
    struct Case
    {
        double height;
        bool scale;
        double dragging;
    };
    const std::vector<Case> cases = {
        {8, true, 14}, {6, true, 14}, {10, true, 10}, {6, false, 6}, {8, false, 8}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << (c.scale ? " scaling" : " fixed"));
        EXPECT_EQ(AdvancedSliderMath::trackHeightWhileDragging(c.height, c.scale), c.dragging);
    }
    EXPECT_EQ(AdvancedSliderMath::restingTrackHeight, 8);
}
