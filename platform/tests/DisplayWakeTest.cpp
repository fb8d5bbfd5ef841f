#include "DisplayWake.h"

#include "FakeWakeServices.h"
#include "PlatformLogCapture.h"
#include "PrivateSessionBus.h"
#include "QtWait.h"

#include <gtest/gtest.h>

#include <optional>

using TarnwickPlatform::DisplayWake;
using namespace TarnwickPlatformTest;

namespace {

class DisplayWakeTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_bus.isConnected()); }

    bool settle(DisplayWake &wake)
    {
        return TarnwickTest::waitUntil([&wake] { return wake.isSettled(); }, 5000);
    }

    TarnwickTest::PrivateSessionBus m_bus;
};

} // namespace

TEST_F(DisplayWakeTest, PortalHoldsIdleInhibitUntilReleased)
{
    FakeInhibitPortal portal(m_bus.services());
    FakeScreenSaver screenSaver(m_bus.services());
    DisplayWake wake(m_bus.client());

    wake.setAwake(true);
    ASSERT_TRUE(settle(wake));
    EXPECT_TRUE(wake.isHeld());
    ASSERT_EQ(portal.inhibits().size(), 1);
    EXPECT_EQ(portal.inhibits().front().flags, 8u);
    EXPECT_FALSE(portal.inhibits().front().options.value("reason").toString().isEmpty());
    EXPECT_EQ(portal.held(), 1);
    EXPECT_TRUE(screenSaver.inhibited().isEmpty());

    wake.setAwake(false);
    ASSERT_TRUE(settle(wake));
    EXPECT_FALSE(wake.isHeld());
    EXPECT_EQ(portal.closes(), 1);
    EXPECT_EQ(portal.held(), 0);
}

TEST_F(DisplayWakeTest, ScreenSaverServesWithoutPortal)
{
    FakeScreenSaver screenSaver(m_bus.services());
    DisplayWake wake(m_bus.client());

    wake.setAwake(true);
    ASSERT_TRUE(settle(wake));
    EXPECT_TRUE(wake.isHeld());
    ASSERT_EQ(screenSaver.inhibited().size(), 1);
    EXPECT_EQ(screenSaver.lastApplication(), "tarnwick");

    wake.setAwake(false);
    ASSERT_TRUE(settle(wake));
    EXPECT_EQ(screenSaver.released(), screenSaver.inhibited());
}

TEST_F(DisplayWakeTest, LastCallWins)
{
    struct Row
    {
        std::vector<bool> calls;
        bool held;
    };
    const std::vector<Row> rows = {
        {{true, false}, false},
        {{true, false, true}, true},
        {{false, true, true, false}, false},
        {{true, true, true}, true},
        {{false}, false},
    };
    for (const Row &row : rows) {
        FakeScreenSaver screenSaver(m_bus.services());
        DisplayWake wake(m_bus.client());
        for (bool awake : row.calls) {
            wake.setAwake(awake);
        }
        ASSERT_TRUE(settle(wake));
        EXPECT_EQ(wake.isHeld(), row.held);
        EXPECT_EQ(screenSaver.held(), row.held ? 1 : 0);
        // Never more than one hold at a time on the service.
        EXPECT_LE(screenSaver.inhibited().size(), 2);
        wake.setAwake(false);
        ASSERT_TRUE(settle(wake));
        EXPECT_EQ(screenSaver.held(), 0);
    }
}

TEST_F(DisplayWakeTest, NoServiceIsToleratedAndSaidOnce)
{
    PlatformLogCapture log;
    DisplayWake wake(m_bus.client());

    for (int round = 0; round < 3; ++round) {
        wake.setAwake(true);
        ASSERT_TRUE(settle(wake));
        EXPECT_FALSE(wake.isHeld());
        EXPECT_TRUE(wake.isAwake());
        wake.setAwake(false);
        ASSERT_TRUE(settle(wake));
    }
    EXPECT_EQ(log.linesWith("Display wake: no portal or screen saver service").size(), 1);
}

TEST_F(DisplayWakeTest, ServiceThatAppearsLaterIsUsedAtTheNextHold)
{
    DisplayWake wake(m_bus.client());
    wake.setAwake(true);
    ASSERT_TRUE(settle(wake));
    EXPECT_FALSE(wake.isHeld());

    FakeScreenSaver screenSaver(m_bus.services());
    wake.setAwake(false);
    wake.setAwake(true);
    ASSERT_TRUE(settle(wake));
    EXPECT_TRUE(wake.isHeld());
    EXPECT_EQ(screenSaver.held(), 1);
    wake.setAwake(false);
    ASSERT_TRUE(settle(wake));
    EXPECT_EQ(screenSaver.held(), 0);
}
