#include "AlertViewController.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

using namespace iOS_MediaPicker;

TEST(AlertViewControllerTest, StartsAtFileOneOfOneAndZeroPercent)
{
    AlertViewController alert;
    EXPECT_EQ(alert.title(), QStringLiteral("File 1/1"));
    EXPECT_EQ(alert.subtitle(), QStringLiteral("Processing... 0%"));
    alert.setTotalVideos(5);
    alert.setProcessedVideos(2);
    EXPECT_EQ(alert.title(), QStringLiteral("File 2/5"));
}

TEST(AlertViewControllerTest, ProgressIsClampedAndAnimatedOnlyAboveFivePercent)
{
    struct Row
    {
        double fraction;
        const char *subtitle;
        double bar;
        bool animated;
    };
    const Row rows[] = {
        {0.42, "Processing... 42%", 0.42, true},
        {1.7, "Processing... 100%", 1.0, true},
        {-0.2, "Processing... 0%", 0.0, false},
        {std::numeric_limits<double>::quiet_NaN(), "Processing... 0%", 0.0, false},
        {0.05, "Processing... 5%", 0.05, false},
        {0.06, "Processing... 6%", 0.06, true},
    };
    AlertViewController alert;
    for (const Row &row : rows) {
        alert.updateProgress(row.fraction);
        EXPECT_EQ(alert.subtitle(), QString::fromLatin1(row.subtitle)) << row.fraction;
        EXPECT_DOUBLE_EQ(alert.progress(), row.bar) << row.fraction;
        EXPECT_EQ(alert.animateProgress(), row.animated) << row.fraction;
    }
}

TEST(AlertViewControllerTest, CancelCallsBackThenAsksToClose)
{
    AlertViewController alert;
    QSignalSpy close(&alert, &AlertViewController::closeRequested);
    int cancels = 0;
    alert.setCancelCallback([&] {
        EXPECT_EQ(close.count(), 0);
        ++cancels;
    });
    alert.cancelTapped();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(close.count(), 1);
}
