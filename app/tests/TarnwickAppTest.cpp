#include "TarnwickApp.h"
#include "AlertAppearance.h"
#include "AppDelegate.h"
#include "ProcessingServerProcess.h"
#include "QtWait.h"
#include "SecretStore.h"
#include "UserDefaultsManager.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QWindow>

TEST(TarnwickApp, StartUpTintsAlertsBlue)
{
    Tarnwick::TarnwickApp app;
    EXPECT_EQ(QuillfernKit::AlertAppearance::instance()->tintColor(), QColor(0, 122, 255));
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

namespace {

class TarnwickAppStartUp : public testing::Test
{
protected:
    void SetUp() override
    {
        server.start();
        qputenv("TARNWICK_SERVER_URL", server.baseUrl().toString().toUtf8());
        TarnwickPlatform::SecretStore::shared().load();
        QuillfernKit::UserDefaultsManager::removeAuthorizationToken();
    }
    void TearDown() override { qunsetenv("TARNWICK_SERVER_URL"); }

    TarnwickTest::ProcessingServerProcess server;
};

} // namespace

TEST_F(TarnwickAppStartUp, WithoutATokenItLogsInAsOneGuest)
{
    Tarnwick::TarnwickApp app;
    ASSERT_TRUE(TarnwickTest::waitUntil(
        [] { return QuillfernKit::UserDefaultsManager::authorizationToken().has_value(); }, 5000));
    TarnwickTest::processEventsFor(300);
    EXPECT_EQ(server.requestsTo(QStringLiteral("guest-login")).size(), 1);
}

TEST_F(TarnwickAppStartUp, WithAStoredTokenItSendsNothing)
{
    QuillfernKit::UserDefaultsManager::setAuthorizationToken(QStringLiteral("stored-token"));
    Tarnwick::TarnwickApp app;
    TarnwickTest::processEventsFor(500);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(QuillfernKit::UserDefaultsManager::authorizationToken(),
              QStringLiteral("stored-token"));
}

TEST_F(TarnwickAppStartUp, AnEmptyStoredTokenIsReplacedByAGuestToken)
{
    QuillfernKit::UserDefaultsManager::setAuthorizationToken(QString());
    ASSERT_EQ(QuillfernKit::UserDefaultsManager::authorizationToken(), QString());
    Tarnwick::TarnwickApp app;
    ASSERT_TRUE(TarnwickTest::waitUntil(
        [] {
            const auto token = QuillfernKit::UserDefaultsManager::authorizationToken();
            return token && !token->isEmpty();
        },
        5000));
    TarnwickTest::processEventsFor(300);
    EXPECT_EQ(server.requestsTo(QStringLiteral("guest-login")).size(), 1);
}
