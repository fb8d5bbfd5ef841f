#include "AppleSignInProvider.h"
#include "FakeSignInProvider.h"
#include "HeadlessBrowser.h"
#include "ManualSignInTimer.h"
#include "QtWait.h"

#include <gtest/gtest.h>

#include <QTcpServer>

using namespace std::chrono_literals;
using TarnwickPlatform::AppleSignInConfiguration;
using TarnwickPlatform::AppleSignInProvider;
using TarnwickPlatform::AppleSignInResult;
using TarnwickPlatform::SignInProviderError;
using TarnwickPlatformTest::FakeSignInProvider;

namespace {

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

class AppleSignInProviderTest : public testing::Test
{
protected:
    AppleSignInProviderTest()
        : timer(std::make_shared<TarnwickPlatformTest::ManualSignInTimer>()),
          handbackPort(freePort()),
          provider(fake.appleConfiguration(handbackPort), browser.launcher(), timer)
    {
    }

    AppleSignInProvider::Outcome signIn()
    {
        std::optional<AppleSignInProvider::Outcome> outcome;
        int calls = 0;
        provider.signIn([&](const AppleSignInProvider::Outcome &result) {
            outcome = result;
            ++calls;
        });
        EXPECT_TRUE(TarnwickTest::waitUntil([&] { return outcome.has_value(); }, 10000));
        TarnwickTest::processEventsFor(50);
        EXPECT_EQ(calls, 1);
        return outcome.value_or(SignInProviderError{});
    }

    FakeSignInProvider fake;
    TarnwickPlatformTest::HeadlessBrowser browser;
    std::shared_ptr<TarnwickPlatformTest::ManualSignInTimer> timer;
    quint16 handbackPort;
    AppleSignInProvider provider;
};

TEST_F(AppleSignInProviderTest, HandsBackCodeAndIdentityTokenThroughTheRedirectPage)
{
    const AppleSignInProvider::Outcome outcome = signIn();

    ASSERT_TRUE(std::holds_alternative<AppleSignInResult>(outcome));
    const auto &result = std::get<AppleSignInResult>(outcome);
    EXPECT_EQ(result.authorizationCode, fake.authorizationCode().toUtf8());
    EXPECT_EQ(result.identityToken, fake.idToken().toUtf8());
    EXPECT_EQ(result.user, QStringLiteral("108234567890123456789"));
    EXPECT_EQ(result.email, QStringLiteral("ada@example.org"));
    EXPECT_EQ(result.givenName, QStringLiteral("Ada"));
    EXPECT_EQ(result.familyName, QStringLiteral("Lovelace"));
    // Through the fake's authorization page and its redirect page to the
    // program's hand-back listener; the code is never redeemed.
    ASSERT_EQ(browser.visited().size(), 3);
    EXPECT_EQ(browser.visited().at(0).host(), fake.baseUrl().host());
    EXPECT_EQ(browser.visited().at(1).path(), "/apple/redirect");
    EXPECT_EQ(browser.visited().at(2).host(), "127.0.0.1");
    EXPECT_TRUE(fake.tokenRequests().isEmpty());
    const QUrlQuery authorization = fake.lastAuthorizationQuery();
    EXPECT_EQ(authorization.queryItemValue("response_type", QUrl::FullyDecoded), "code id_token");
    EXPECT_EQ(authorization.queryItemValue("response_mode"), "form_post");
    EXPECT_EQ(authorization.queryItemValue("scope", QUrl::FullyDecoded), "name email");
    EXPECT_FALSE(timer->isRunning());
}

TEST_F(AppleSignInProviderTest, SignsInAgainOnTheSameHandBackPort)
{
    ASSERT_TRUE(std::holds_alternative<AppleSignInResult>(signIn()));
    EXPECT_TRUE(std::holds_alternative<AppleSignInResult>(signIn()));
}

TEST_F(AppleSignInProviderTest, DeclinedAuthorizationIsACancellation)
{
    fake.setMode(FakeSignInProvider::Mode::Deny);
    const AppleSignInProvider::Outcome outcome = signIn();

    ASSERT_TRUE(std::holds_alternative<SignInProviderError>(outcome));
    const auto &error = std::get<SignInProviderError>(outcome);
    EXPECT_EQ(error.domain, "com.apple.AuthenticationServices.AuthorizationError");
    EXPECT_EQ(error.code, 1001);
    EXPECT_TRUE(error.isCancellation());
}

TEST_F(AppleSignInProviderTest, HandBackWithoutIdentityTokenIsAnInvalidResponse)
{
    fake.setOmitIdToken(true);
    const AppleSignInProvider::Outcome outcome = signIn();

    ASSERT_TRUE(std::holds_alternative<SignInProviderError>(outcome));
    EXPECT_EQ(std::get<SignInProviderError>(outcome).code,
              SignInProviderError::appleInvalidResponse);
}

TEST_F(AppleSignInProviderTest, TimesOutAfterFiveMinutesAndFreesThePort)
{
    fake.setMode(FakeSignInProvider::Mode::NeverRedirect);
    std::optional<AppleSignInProvider::Outcome> outcome;
    provider.signIn([&](const AppleSignInProvider::Outcome &result) { outcome = result; });
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return browser.loadedPages() == 1; }, 10000));

    EXPECT_EQ(timer->duration(), 5min);
    timer->advance(299s);
    EXPECT_FALSE(outcome.has_value());
    timer->advance(1s);

    ASSERT_TRUE(outcome.has_value());
    ASSERT_TRUE(std::holds_alternative<SignInProviderError>(*outcome));
    const auto &error = std::get<SignInProviderError>(*outcome);
    EXPECT_EQ(error.code, SignInProviderError::appleFailed);
    EXPECT_FALSE(error.isCancellation());
    EXPECT_TRUE(error.message.contains("timed out"));

    fake.setMode(FakeSignInProvider::Mode::Grant);
    EXPECT_TRUE(std::holds_alternative<AppleSignInResult>(signIn()));
}

TEST_F(AppleSignInProviderTest, AHandBackForAnotherStateIsIgnored)
{
    fake.setMode(FakeSignInProvider::Mode::NeverRedirect);
    std::optional<AppleSignInProvider::Outcome> outcome;
    provider.signIn([&](const AppleSignInProvider::Outcome &result) { outcome = result; });
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return browser.loadedPages() == 1; }, 10000));

    browser.open(QUrl(QStringLiteral("http://127.0.0.1:%1/?code=a&id_token=b.c.d&state=forged")
                          .arg(handbackPort)));
    TarnwickTest::processEventsFor(100);

    EXPECT_FALSE(outcome.has_value());
    provider.cancel();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(std::get<SignInProviderError>(*outcome).isCancellation());
}

struct AvailabilityCase
{
    const char *name;
    std::function<void(AppleSignInConfiguration &)> change;
    bool available;
};

void PrintTo(const AvailabilityCase &availability, std::ostream *out)
{
    *out << availability.name;
}

class AppleAvailabilityTest : public testing::TestWithParam<AvailabilityCase>
{
};

TEST_P(AppleAvailabilityTest, AvailableOnlyWhenAHandBackIsConfigured)
{
    AppleSignInConfiguration configuration;
    configuration.clientId = "org.example.signin";
    configuration.authorizationUrl = QUrl("https://appleid.apple.com/auth/authorize");
    configuration.redirectUri = QUrl("https://signin.example.org/apple/handback");
    configuration.handbackPort = 53682;
    GetParam().change(configuration);

    AppleSignInProvider provider(
        configuration, [](const QUrl &) { return true; }, nullptr);
    EXPECT_EQ(provider.isAvailable(), GetParam().available);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppleAvailabilityTest,
    testing::Values(
        AvailabilityCase{"Complete", [](AppleSignInConfiguration &) {}, true},
        AvailabilityCase{"NoClientId", [](AppleSignInConfiguration &c) { c.clientId.clear(); },
                         false},
        AvailabilityCase{"NoRedirectPage",
                         [](AppleSignInConfiguration &c) { c.redirectUri = QUrl(); }, false},
        AvailabilityCase{"PlainHttpRedirectPage",
                         [](AppleSignInConfiguration &c) {
                             c.redirectUri = QUrl("http://signin.example.org/apple/handback");
                         },
                         false},
        AvailabilityCase{"LoopbackRedirectPage",
                         [](AppleSignInConfiguration &c) {
                             c.redirectUri = QUrl("http://127.0.0.1:8080/apple/handback");
                         },
                         true},
        AvailabilityCase{"NoHandBackPort", [](AppleSignInConfiguration &c) { c.handbackPort = 0; },
                         false}),
    [](const testing::TestParamInfo<AvailabilityCase> &info) { return info.param.name; });

TEST(AppleSignInSettingsTest, NotConfiguredByDefaultAndConfiguredFromTheEnvironment)
{
    EXPECT_FALSE(AppleSignInProvider::isConfigured());
    EXPECT_FALSE(AppleSignInProvider().isAvailable());

    qputenv(AppleSignInConfiguration::clientIdVariable, "org.example.signin");
    qputenv(AppleSignInConfiguration::redirectUriVariable, "https://signin.example.org/handback");
    qputenv(AppleSignInConfiguration::handbackPortVariable, "53682");
    const bool configured = AppleSignInProvider::isConfigured();
    const AppleSignInConfiguration configuration = AppleSignInConfiguration::fromSettings();
    qunsetenv(AppleSignInConfiguration::clientIdVariable);
    qunsetenv(AppleSignInConfiguration::redirectUriVariable);
    qunsetenv(AppleSignInConfiguration::handbackPortVariable);

    EXPECT_TRUE(configured);
    EXPECT_EQ(configuration.handbackPort, 53682);
    EXPECT_EQ(configuration.authorizationUrl, QUrl("https://appleid.apple.com/auth/authorize"));
    EXPECT_EQ(configuration.scopes, QStringList({"name", "email"}));
}

TEST(AppleSignInSettingsTest, UnavailableProviderFailsWithoutOpeningTheBrowser)
{
    int opened = 0;
    AppleSignInProvider provider(
        AppleSignInConfiguration{},
        [&](const QUrl &) {
            ++opened;
            return true;
        },
        nullptr);
    std::optional<AppleSignInProvider::Outcome> outcome;

    provider.signIn([&](const AppleSignInProvider::Outcome &result) { outcome = result; });
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return outcome.has_value(); }, 1000));

    ASSERT_TRUE(std::holds_alternative<SignInProviderError>(*outcome));
    EXPECT_EQ(std::get<SignInProviderError>(*outcome).code, SignInProviderError::appleFailed);
    EXPECT_EQ(opened, 0);
}

} // namespace
