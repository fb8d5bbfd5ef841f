#include "AccountTestEnvironment.h"
#include "ManualRetryTimer.h"
#include "RecordingDelegate.h"
#include "ServerSettings.h"
#include "SignInManager.h"
#include "StdoutCapture.h"
#include "UserDefaultsManager.h"

#include <AppleSignInProvider.h>
#include <AppleSignInResult.h>
#include <FakeSignInProvider.h>
#include <GoogleSignInProvider.h>
#include <HeadlessBrowser.h>
#include <ManualSignInTimer.h>

#include <QJsonDocument>
#include <QTcpServer>

namespace {

using namespace QuillfernKit;
using namespace TarnwickTest;
using namespace std::chrono_literals;
using TarnwickPlatform::AppleSignInProvider;
using TarnwickPlatform::AppleSignInResult;
using TarnwickPlatform::GoogleSignInProvider;
using TarnwickPlatform::SignInProviderError;
using TarnwickPlatformTest::FakeSignInProvider;

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QJsonObject bodyOf(const QJsonValue &entry)
{
    return QJsonDocument::fromJson(entry["body"].toString().toUtf8()).object();
}

class ProviderSignInTest : public AccountTestEnvironment
{
protected:
    ProviderSignInTest()
        : signInTimer(std::make_shared<TarnwickPlatformTest::ManualSignInTimer>()),
          google(fake.googleConfiguration(), browser.launcher(), signInTimer),
          apple(fake.appleConfiguration(freePort()), browser.launcher(), signInTimer),
          manager({&google, &apple, std::make_shared<ManualRetryTimer>()})
    {
        manager.setDelegate(&delegate);
    }

    bool waitForOutcome()
    {
        const bool done = waitUntil([this] { return delegate.calls() > 0; });
        settle(100);
        return done && delegate.calls() == 1;
    }

    FakeSignInProvider fake;
    TarnwickPlatformTest::HeadlessBrowser browser;
    std::shared_ptr<TarnwickPlatformTest::ManualSignInTimer> signInTimer;
    GoogleSignInProvider google;
    AppleSignInProvider apple;
    RecordingDelegate delegate;
    SignInManager manager;
};

TEST_F(ProviderSignInTest, GoogleSignInReplacesTheGuestTokenAndStoresEverythingTogether)
{
    const QString guestToken = signInAsGuest();
    manager.signInWithGoogle();
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(delegate.successes, 1);
    ASSERT_FALSE(fake.tokenRequests().isEmpty());
    EXPECT_TRUE(fake.tokenRequests().last().pkceVerified);

    const QJsonArray logins = server.requestsTo("google-login");
    ASSERT_EQ(logins.size(), 1);
    const QJsonObject expected{{"access_token", fake.accessToken()},
                               {"id_token", fake.idToken()},
                               {"guest_auth_token", guestToken},
                               {"bundle_id", ServerSettings::bundleIdentifier()}};
    EXPECT_EQ(bodyOf(logins.at(0)), expected);
    EXPECT_FALSE(logins.at(0)["headers"].toObject().contains("authorization"));

    const auto token = UserDefaultsManager::authorizationToken();
    ASSERT_TRUE(token);
    EXPECT_NE(*token, guestToken);
    EXPECT_EQ(server.requestsTo("profile").last()["headers"]["authorization"].toString(),
              "Token " + *token);
    EXPECT_EQ(UserDefaultsManager::getProfileModel()->email, "ada@example.org");
    EXPECT_EQ(UserDefaultsManager::userID(), *UserDefaultsManager::getProfileModel()->id);
    const auto info = UserDefaultsManager::getUserSignInInfo();
    ASSERT_TRUE(info);
    const UserSignInInfoModel expectedInfo{"Ada",
                                           fake.accessToken(),
                                           fake.idToken(),
                                           "ada@example.org",
                                           info->userProfileIconUrl,
                                           AuthProviderType::GOOGLE};
    EXPECT_EQ(*info, expectedInfo);
    ASSERT_TRUE(info->userProfileIconUrl);
    EXPECT_TRUE(info->userProfileIconUrl->endsWith("=s50-c"));
}

TEST_F(ProviderSignInTest, ACancelledGoogleSignInFallsBackToAGuestOnlyWithoutAToken)
{
    fake.setMode(FakeSignInProvider::Mode::Deny);
    manager.signInWithGoogle();
    ASSERT_TRUE(waitForOutcome());
    EXPECT_TRUE(SignInManager::isUserCancellation(delegate.lastError));
    EXPECT_EQ(delegate.lastError->code, -5);
    ASSERT_TRUE(waitUntil([] { return UserDefaultsManager::userID() != 0; }));
    EXPECT_EQ(server.requestsTo("guest-login").size(), 1);
    EXPECT_FALSE(UserDefaultsManager::getUserSignInInfo());

    const QString guestToken = *UserDefaultsManager::authorizationToken();
    delegate.failures = 0;
    manager.signInWithGoogle();
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(server.requestsTo("guest-login").size(), 1);
    EXPECT_EQ(UserDefaultsManager::authorizationToken(), guestToken);
}

TEST_F(ProviderSignInTest, ABrowserThatNeverCallsBackFailsAfterFiveMinutes)
{
    signInAsGuest();
    fake.setMode(FakeSignInProvider::Mode::NeverRedirect);
    manager.signInWithGoogle();
    ASSERT_TRUE(waitUntil([this] { return fake.authorizationRequestCount() == 1; }));
    signInTimer->advance(299s);
    settle(100);
    EXPECT_EQ(delegate.calls(), 0);
    signInTimer->advance(1s);
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(delegate.failures, 1);
    ASSERT_TRUE(delegate.lastError);
    EXPECT_FALSE(SignInManager::isUserCancellation(delegate.lastError));
    EXPECT_TRUE(server.requestsTo("google-login").isEmpty());
}

TEST_F(ProviderSignInTest, AFailedExchangeLeavesTheGuestStateAsItWas)
{
    struct Case
    {
        const char *endpoint;
        int status;
        bool omitIdToken;
        int logins;
        bool hasError;
    };
    const Case cases[] = {
        {"google-login", 500, false, 1, true},
        {"profile", 503, false, 1, true},
        {"google-login", 0, true, 0, false},
    };
    const QString guestToken = signInAsGuest();
    const auto guestProfile = UserDefaultsManager::getProfileModel();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.endpoint) + (c.omitIdToken ? " without ID token" : ""));
        server.clearRequests();
        delegate.failures = 0;
        fake.setOmitIdToken(c.omitIdToken);
        if (c.status) {
            server.setFault(c.endpoint, {c.status, false, 0, false, 1});
        }
        StdoutCapture out;
        manager.signInWithGoogle();
        ASSERT_TRUE(waitForOutcome());
        EXPECT_EQ(delegate.failures, 1);
        EXPECT_EQ(delegate.lastError.has_value(), c.hasError);
        EXPECT_EQ(server.requestsTo("google-login").size(), c.logins);
        EXPECT_EQ(UserDefaultsManager::authorizationToken(), guestToken);
        EXPECT_EQ(UserDefaultsManager::getProfileModel(), guestProfile);
        EXPECT_FALSE(UserDefaultsManager::getUserSignInInfo());
        EXPECT_TRUE(server.requestsTo("guest-login").isEmpty());
        if (c.hasError) {
            EXPECT_EQ(out.lines().last(), "Error " + delegate.lastError->localizedDescription);
        }
        server.clearFaults();
    }
}

TEST_F(ProviderSignInTest, AppleSignInSendsTheCodeAndIdentityToken)
{
    const QString guestToken = signInAsGuest();
    manager.signInWithApple();
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(delegate.successes, 1);
    const QJsonArray logins = server.requestsTo("apple-login");
    ASSERT_EQ(logins.size(), 1);
    const QJsonObject expected{{"access_token", fake.authorizationCode()},
                               {"id_token", fake.idToken()},
                               {"guest_auth_token", guestToken},
                               {"bundle_id", ServerSettings::bundleIdentifier()}};
    EXPECT_EQ(bodyOf(logins.at(0)), expected);
    const auto info = UserDefaultsManager::getUserSignInInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->authProviderType, AuthProviderType::APPLE);
    EXPECT_EQ(info->accessToken, fake.authorizationCode());
    EXPECT_FALSE(info->userProfileIconUrl);
}

TEST_F(ProviderSignInTest, AppleCancellationAndUnreadableCredentials)
{
    fake.setMode(FakeSignInProvider::Mode::Deny);
    manager.signInWithApple();
    ASSERT_TRUE(waitForOutcome());
    EXPECT_TRUE(SignInManager::isUserCancellation(delegate.lastError));
    EXPECT_EQ(delegate.lastError->code, 1001);
    ASSERT_TRUE(waitUntil([] { return UserDefaultsManager::userID() != 0; }));

    delegate.failures = 0;
    AppleSignInResult unreadable;
    unreadable.authorizationCode = QByteArray("\xff\xfe", 2);
    unreadable.identityToken = "header.payload.signature";
    manager.handleSuccessfulAppleSignIn(unreadable);
    EXPECT_EQ(delegate.failures, 1);
    EXPECT_FALSE(delegate.lastError);

    delegate.failures = 0;
    AppleSignInResult withoutCode;
    withoutCode.identityToken = "header.payload.signature";
    manager.handleSuccessfulAppleSignIn(withoutCode);
    ASSERT_TRUE(waitForOutcome());
    const QJsonArray logins = server.requestsTo("apple-login");
    ASSERT_EQ(logins.size(), 1);
    EXPECT_EQ(bodyOf(logins.at(0))["access_token"].toString(), "");
    EXPECT_EQ(delegate.successes, 1);
}

TEST(SignInCancellationTest, IsRecognisedOnlyForTheProvidersCodes)
{
    const struct
    {
        std::optional<SignInError> error;
        bool cancelled;
    } cases[] = {
        {std::nullopt, false},
        {SignInError{SignInProviderError::googleDomain, -5, "x"}, true},
        {SignInError{SignInProviderError::appleDomain, 1001, "x"}, true},
        {SignInError{SignInProviderError::googleDomain, 1001, "x"}, false},
        {SignInError{SignInProviderError::appleDomain, -5, "x"}, false},
        {SignInError{SignInError::networkDomain, -5, "x"}, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SignInManager::isUserCancellation(c.error), c.cancelled);
    }
}

TEST_F(ProviderSignInTest, AGuestReplyArrivingAfterASignInIsDropped)
{
    server.setFault("guest-login", {0, false, 1500, false, 1});
    SignInManager starter({nullptr, nullptr, std::make_shared<ManualRetryTimer>()});
    starter.createGuestAccount(5);
    manager.signInWithGoogle();
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(delegate.successes, 1);
    const auto signedIn = UserDefaultsManager::authorizationToken();
    ASSERT_TRUE(waitUntil([] { return !SignInManager::isGuestLoginRunning(); }));
    settle();
    EXPECT_EQ(UserDefaultsManager::authorizationToken(), signedIn);
    EXPECT_EQ(UserDefaultsManager::getProfileModel()->email, "ada@example.org");
    EXPECT_TRUE(UserDefaultsManager::getUserSignInInfo());
}

} // namespace
