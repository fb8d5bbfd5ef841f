#include "AccountTestEnvironment.h"
#include "HttpSink.h"
#include "ManualRetryTimer.h"
#include "QtRetryTimer.h"
#include "RecordingDelegate.h"
#include "ServerSettings.h"
#include "SignInManager.h"
#include "StdoutCapture.h"
#include "UserDefaultsManager.h"
#include "UserProfileManager.h"

#include <SecretStore.h>

#include <QTest>

#include <QElapsedTimer>

namespace {

using namespace QuillfernKit;
using namespace TarnwickTest;
using namespace std::chrono_literals;

class GuestLoginTest : public AccountTestEnvironment
{
protected:
    std::shared_ptr<ManualRetryTimer> timer = std::make_shared<ManualRetryTimer>();
    SignInManager::Collaborators collaborators() { return {nullptr, nullptr, timer}; }
};

TEST_F(GuestLoginTest, SendsTheClientSecretAndStoresTheTokenAndProfile)
{
    RecordingDelegate delegate;
    SignInManager manager(collaborators());
    manager.setDelegate(&delegate);
    manager.createGuestAccount(5);
    ASSERT_TRUE(waitUntil([] { return UserDefaultsManager::userID() != 0; }));

    const QJsonArray logins = server.requestsTo("guest-login");
    ASSERT_EQ(logins.size(), 1);
    const QJsonObject login = logins.at(0).toObject();
    const QJsonObject headers = login.value("headers").toObject();
    EXPECT_EQ(login.value("method").toString(), "POST");
    EXPECT_EQ(headers.value("app-end-secret").toString(), ProcessingServerProcess::clientSecret());
    EXPECT_FALSE(headers.contains("authorization"));
    EXPECT_TRUE(login.value("body").toString().isEmpty());

    const auto token = UserDefaultsManager::authorizationToken();
    ASSERT_TRUE(token);
    const QJsonArray profiles = server.requestsTo("profile");
    ASSERT_EQ(profiles.size(), 1);
    EXPECT_EQ(profiles.at(0)["headers"]["authorization"].toString(), "Token " + *token);
    EXPECT_EQ(UserDefaultsManager::getProfileModel()->id, UserDefaultsManager::userID());
    EXPECT_FALSE(UserDefaultsManager::getUserSignInInfo());
    EXPECT_EQ(delegate.calls(), 0);
    EXPECT_TRUE(timer->delays().isEmpty());
}

TEST(GuestLoginHeadersTest, TheLoginAndTheProfileCarryExactlyTheirHeaders)
{
    TarnwickPlatform::SecretStore::shared().load();
    HttpSink sink(HttpSink::Keep::Everything);
    sink.setReply(200, R"({"key":"guest-key-1","id":5})");
    qputenv(ServerSettings::baseURLVariable,
            QStringLiteral("http://127.0.0.1:%1").arg(sink.port()).toUtf8());
    UserProfileManager::clearStoredUserData();
    {
        SignInManager manager({nullptr, nullptr, std::make_shared<ManualRetryTimer>()});
        manager.createGuestAccount(5);
        ASSERT_TRUE(QTest::qWaitFor([] { return !SignInManager::isGuestLoginRunning(); }, 10000));
    }
    qunsetenv(ServerSettings::baseURLVariable);
    ASSERT_EQ(sink.heads().size(), 2);
    const QByteArray login = sink.heads().at(0);
    EXPECT_TRUE(login.startsWith("POST /accounts/v1/login/guest/ HTTP/1.1\r\n"));
    EXPECT_TRUE(
        login.contains("\r\nApp-End-Secret: " + ProcessingServerProcess::clientSecret().toUtf8() +
                       "\r\nCookie: \r\n"))
        << login.data();
    EXPECT_FALSE(login.contains("Authorization"));
    EXPECT_FALSE(login.contains("Content-Type"));
    const QByteArray profile = sink.heads().at(1);
    EXPECT_TRUE(profile.startsWith("GET /accounts/v2/user/profile/ HTTP/1.1\r\n"));
    EXPECT_TRUE(profile.contains("\r\nAuthorization: Token guest-key-1\r\nCookie: \r\n"))
        << profile.data();
    EXPECT_FALSE(profile.contains("App-End-Secret"));
    EXPECT_EQ(UserDefaultsManager::authorizationToken(), "guest-key-1");
    EXPECT_EQ(UserDefaultsManager::userID(), 5);
}

TEST_F(GuestLoginTest, RetriesOneSecondApartWithinItsBudget)
{
    struct Case
    {
        std::uint8_t budget;
        int failures; // -1: the server keeps failing
        int attempts;
        bool stored;
    };
    const Case cases[] = {{0, -1, 1, false}, {5, -1, 6, false}, {3, 2, 3, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.budget);
        UserDefaultsManager::removeAuthorizationToken();
        server.clearRequests();
        server.setFault("guest-login", {500, false, 0, false, c.failures});
        timer = std::make_shared<ManualRetryTimer>();
        StdoutCapture out;
        {
            SignInManager manager(collaborators());
            manager.createGuestAccount(c.budget);
            ASSERT_TRUE(waitUntil([] { return !SignInManager::isGuestLoginRunning(); }));
        }
        settle(100);
        server.clearFaults();
        EXPECT_EQ(server.requestsTo("guest-login").size(), c.attempts);
        EXPECT_EQ(UserDefaultsManager::authorizationToken().has_value(), c.stored);
        EXPECT_EQ(timer->delays(), QList<std::chrono::milliseconds>(c.attempts - 1, 1000ms));
        QList<std::chrono::milliseconds> times;
        for (int i = 1; i < c.attempts; ++i) {
            times.append(std::chrono::milliseconds(1000 * i));
        }
        EXPECT_EQ(timer->runTimes(), times);

        QStringList expected;
        const int failed = c.failures < 0 ? c.attempts : c.failures;
        for (int i = 0; i < failed; ++i) {
            const QString reason = "Response status code was unacceptable: 500.";
            expected << "NetworkClient Error: " + reason
                     << QString("Attempt %1: Failed with error %2").arg(c.budget - i).arg(reason);
        }
        if (!c.stored) {
            expected << "Max retry attempts reached. Guest account creation failed.";
        }
        EXPECT_EQ(out.lines(), expected);
    }
}

TEST_F(GuestLoginTest, TheStandardTimerWaitsOneSecondBeforeARetry)
{
    server.setFault("guest-login", {503, false, 0, false, 1});
    SignInManager manager;
    QElapsedTimer clock;
    clock.start();
    manager.createGuestAccount(1);
    ASSERT_TRUE(waitUntil([] { return UserDefaultsManager::authorizationToken().has_value(); }));
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_EQ(server.requestsTo("guest-login").size(), 2);
}

TEST_F(GuestLoginTest, OnlyOneGuestLoginRunsAtATime)
{
    server.setFault("guest-login", {0, false, 400, false, 1});
    SignInManager first(collaborators());
    SignInManager second(collaborators());
    first.createGuestAccount(5);
    second.createGuestAccount(3);
    EXPECT_TRUE(SignInManager::isGuestLoginRunning());
    ASSERT_TRUE(waitUntil([] { return UserDefaultsManager::userID() != 0; }));
    settle();
    EXPECT_EQ(server.requestsTo("guest-login").size(), 1);
    EXPECT_EQ(server.requestsTo("profile").size(), 1);
}

TEST_F(GuestLoginTest, ALateGuestReplyNeverReplacesAStoredToken)
{
    server.setFault("guest-login", {0, false, 500, false, 1});
    SignInManager manager(collaborators());
    manager.createGuestAccount(5);
    ASSERT_TRUE(waitUntil([this] { return server.requestsTo("guest-login").size() == 1; }));
    UserDefaultsManager::setAuthorizationToken("token-of-a-sign-in");
    ASSERT_TRUE(waitUntil([] { return !SignInManager::isGuestLoginRunning(); }));
    settle();
    EXPECT_EQ(UserDefaultsManager::authorizationToken(), "token-of-a-sign-in");
    EXPECT_TRUE(server.requestsTo("profile").isEmpty());
}

TEST_F(GuestLoginTest, RetriesStopOnceAnotherSignInStoredAToken)
{
    server.setFault("guest-login", {500, false, 0, false, -1});
    auto slowTimer = std::make_shared<QtRetryTimer>();
    SignInManager manager({nullptr, nullptr, slowTimer});
    manager.createGuestAccount(5);
    ASSERT_TRUE(waitUntil([this] { return server.requestsTo("guest-login").size() == 1; }));
    UserDefaultsManager::setAuthorizationToken("token-of-a-sign-in");
    ASSERT_TRUE(waitUntil([] { return !SignInManager::isGuestLoginRunning(); }, 3000));
    EXPECT_EQ(server.requestsTo("guest-login").size(), 1);
}

} // namespace
