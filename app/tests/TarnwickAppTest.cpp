#include "TarnwickApp.h"
#include "AlertAppearance.h"
#include "AppDelegate.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QWindow>

TEST(TarnwickApp, StartUpTintsAlertsBlue)
{
    Tarnwick::TarnwickApp app;
    EXPECT_EQ(Tarnwick::AlertAppearance::instance()->tintColor(), QColor(0, 122, 255));
}

TEST(TarnwickApp, LaunchAlwaysSucceedsAndFocusedWindowsGetTheLimits)
{
    Tarnwick::AppDelegate delegate;
    EXPECT_TRUE(delegate.didFinishLaunching());
    QWindow window;
    window.resize(300, 200);
    window.show();
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.minimumWidth() == 900; }, 2000));
    EXPECT_EQ(window.minimumSize(), QSize(900, 600));
    EXPECT_EQ(window.maximumSize(), QSize(4000, 3000));
}
