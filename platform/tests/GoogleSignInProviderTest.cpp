#include "GoogleSignInProvider.h"
#include "FakeSignInProvider.h"
#include "HeadlessBrowser.h"
#include "ManualSignInTimer.h"
#include "Pkce.h"
#include "QtWait.h"
#include "SecretLeakCheck.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using TarnwickPlatform::GoogleSignInProvider;
using TarnwickPlatform::GoogleSignInResult;
using TarnwickPlatform::SignInProviderError;
using TarnwickPlatformTest::FakeSignInProvider;

namespace {

class GoogleSignInProviderTest : public testing::Test
{
protected:
    GoogleSignInProviderTest()
        : timer(std::make_shared<TarnwickPlatformTest::ManualSignInTimer>()),
          provider(fake.googleConfiguration(), browser.launcher(), timer)
    {
    }

    // Runs one sign-in to its end; fails the test when no outcome arrives.
    GoogleSignInProvider::Outcome signIn()
    {
        std::optional<GoogleSignInProvider::Outcome> outcome;
        int calls = 0;
        provider.signIn([&](const GoogleSignInProvider::Outcome &result) {
            outcome = result;
            ++calls;
        });
        EXPECT_TRUE(TarnwickTest::waitUntil([&] { return outcome.has_value(); }, 10000));
        TarnwickTest::processEventsFor(50);
        EXPECT_EQ(calls, 1);
        return outcome.value_or(SignInProviderError{});
    }

    static SignInProviderError errorOf(const GoogleSignInProvider::Outcome &outcome)
    {
        EXPECT_TRUE(std::holds_alternative<SignInProviderError>(outcome));
        return std::holds_alternative<SignInProviderError>(outcome)
                   ? std::get<SignInProviderError>(outcome)
                   : SignInProviderError{};
    }

    FakeSignInProvider fake;
    TarnwickPlatformTest::HeadlessBrowser browser;
    std::shared_ptr<TarnwickPlatformTest::ManualSignInTimer> timer;
    GoogleSignInProvider provider;
};

TEST_F(GoogleSignInProviderTest, SignsInThroughTheBrowserWithProofKey)
{
    TarnwickPlatformTest::SecretLeakCheck leaks;
    const GoogleSignInProvider::Outcome outcome = signIn();
    const QString output = leaks.output();

    ASSERT_TRUE(std::holds_alternative<GoogleSignInResult>(outcome));
    const auto &result = std::get<GoogleSignInResult>(outcome);
    EXPECT_EQ(result.accessToken, fake.accessToken());
    EXPECT_EQ(result.idToken, fake.idToken());
    EXPECT_EQ(result.email, QStringLiteral("ada@example.org"));
    EXPECT_EQ(result.givenName, QStringLiteral("Ada"));
    EXPECT_EQ(result.profileImageUrl,
              QStringLiteral("https://lh3.googleusercontent.com/a/ACg8ocK_fake=s50-c"));

    ASSERT_EQ(browser.opened().size(), 1);
    EXPECT_EQ(browser.opened().first().port(), fake.port());
    EXPECT_EQ(browser.opened().first().path(), "/google/authorize");
    EXPECT_EQ(fake.authorizationRequestCount(), 1);
    EXPECT_EQ(browser.lastStatus(), 200);
    EXPECT_TRUE(browser.lastBody().contains("You can close this page"));

    const QUrlQuery authorization = fake.lastAuthorizationQuery();
    EXPECT_EQ(authorization.queryItemValue("code_challenge_method"), "S256");
    EXPECT_EQ(authorization.queryItemValue("scope", QUrl::FullyDecoded), "openid email profile");
    EXPECT_TRUE(authorization.queryItemValue("redirect_uri", QUrl::FullyDecoded)
                    .startsWith("http://127.0.0.1:"));
    const auto tokenRequests = fake.tokenRequests();
    ASSERT_EQ(tokenRequests.size(), 1);
    EXPECT_TRUE(tokenRequests.first().pkceVerified);
    const QString verifier = tokenRequests.first().form.queryItemValue("code_verifier");
    EXPECT_EQ(verifier.size(), 43);
    EXPECT_EQ(TarnwickPlatform::Pkce::challenge(verifier),
              authorization.queryItemValue("code_challenge", QUrl::FullyDecoded));
    EXPECT_FALSE(timer->isRunning());
    EXPECT_FALSE(provider.isSigningIn());

    // Neither the code nor a token reached the output or a file.
    const QString home = QString::fromStdString(TarnwickTest::TestEnvironment::root().string());
    for (const QString &secret :
         {fake.accessToken(), fake.idToken(), QStringLiteral("4/0Afake"), verifier}) {
        EXPECT_FALSE(output.contains(secret)) << secret.toStdString();
        EXPECT_EQ(TarnwickPlatformTest::SecretLeakCheck::filesContaining(home, secret),
                  QStringList());
    }
}

TEST_F(GoogleSignInProviderTest, EachSignInUsesAFreshVerifierAndListener)
{
    ASSERT_TRUE(std::holds_alternative<GoogleSignInResult>(signIn()));
    const QUrlQuery first = fake.lastAuthorizationQuery();
    ASSERT_TRUE(std::holds_alternative<GoogleSignInResult>(signIn()));
    const QUrlQuery second = fake.lastAuthorizationQuery();

    EXPECT_NE(first.queryItemValue("code_challenge"), second.queryItemValue("code_challenge"));
    EXPECT_NE(first.queryItemValue("state"), second.queryItemValue("state"));
    EXPECT_NE(first.queryItemValue("redirect_uri"), second.queryItemValue("redirect_uri"));
}

TEST_F(GoogleSignInProviderTest, ProfileValuesAreAbsentWhenTheClaimsAre)
{
    FakeSignInProvider::Claims claims;
    claims.email = QStringLiteral("grace@example.org");
    claims.givenName.clear();
    claims.picture.clear();
    fake.setClaims(claims);

    const GoogleSignInProvider::Outcome outcome = signIn();

    ASSERT_TRUE(std::holds_alternative<GoogleSignInResult>(outcome));
    const auto &result = std::get<GoogleSignInResult>(outcome);
    EXPECT_EQ(result.email, QStringLiteral("grace@example.org"));
    EXPECT_FALSE(result.givenName.has_value());
    EXPECT_FALSE(result.profileImageUrl.has_value());
}

TEST_F(GoogleSignInProviderTest, EndsWithoutIdTokenWhenTheReplyHasNone)
{
    fake.setOmitIdToken(true);
    const GoogleSignInProvider::Outcome outcome = signIn();

    ASSERT_TRUE(std::holds_alternative<GoogleSignInResult>(outcome));
    const auto &result = std::get<GoogleSignInResult>(outcome);
    EXPECT_EQ(result.accessToken, fake.accessToken());
    EXPECT_FALSE(result.idToken.has_value());
    EXPECT_FALSE(result.email.has_value());
    EXPECT_FALSE(result.givenName.has_value());
    EXPECT_FALSE(result.profileImageUrl.has_value());
}

struct FailureCase
{
    const char *name;
    FakeSignInProvider::Mode mode;
    bool browserFails;
    int code;
    const char *messagePart;
};

void PrintTo(const FailureCase &failure, std::ostream *out)
{
    *out << failure.name;
}

class GoogleSignInFailureTest : public GoogleSignInProviderTest,
                                public testing::WithParamInterface<FailureCase>
{
};

TEST_P(GoogleSignInFailureTest, EndsWithTheProvidersError)
{
    const FailureCase &failure = GetParam();
    fake.setMode(failure.mode);
    browser.setFailsToOpen(failure.browserFails);

    const SignInProviderError error = errorOf(signIn());

    EXPECT_EQ(error.domain, "com.google.GIDSignIn");
    EXPECT_EQ(error.code, failure.code);
    EXPECT_EQ(error.isCancellation(), failure.code == SignInProviderError::googleCanceled);
    EXPECT_EQ(fake.authorizationRequestCount(), failure.browserFails ? 0 : 1);
    EXPECT_TRUE(error.message.contains(QString::fromLatin1(failure.messagePart)))
        << error.message.toStdString();
    EXPECT_FALSE(timer->isRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoogleSignInFailureTest,
    testing::Values(FailureCase{"UserDenies", FakeSignInProvider::Mode::Deny, false, -5,
                                "canceled"},
                    FailureCase{"ProofKeyRefused", FakeSignInProvider::Mode::BadPkce, false, -1,
                                "code_verifier does not match"},
                    FailureCase{"BrowserDoesNotOpen", FakeSignInProvider::Mode::Grant, true, -1,
                                "web browser"}),
    [](const testing::TestParamInfo<FailureCase> &info) { return info.param.name; });

TEST_F(GoogleSignInProviderTest, TimesOutAfterFiveMinutesWithoutAnAnswer)
{
    fake.setMode(FakeSignInProvider::Mode::NeverRedirect);
    std::optional<GoogleSignInProvider::Outcome> outcome;
    provider.signIn([&](const GoogleSignInProvider::Outcome &result) { outcome = result; });
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return browser.loadedPages() == 1; }, 10000));

    EXPECT_EQ(timer->duration(), 5min);
    timer->advance(4min + 59s);
    TarnwickTest::processEventsFor(20);
    EXPECT_FALSE(outcome.has_value());
    timer->advance(1s);

    ASSERT_TRUE(outcome.has_value());
    const SignInProviderError error = errorOf(*outcome);
    EXPECT_EQ(error.code, SignInProviderError::googleUnknown);
    EXPECT_FALSE(error.isCancellation());
    EXPECT_TRUE(error.message.contains("timed out"));
    EXPECT_FALSE(provider.isSigningIn());
}

TEST_F(GoogleSignInProviderTest, CancelEndsTheRunningSignInAsCancelled)
{
    fake.setMode(FakeSignInProvider::Mode::NeverRedirect);
    std::vector<GoogleSignInProvider::Outcome> outcomes;
    provider.signIn(
        [&](const GoogleSignInProvider::Outcome &result) { outcomes.push_back(result); });
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return browser.loadedPages() == 1; }, 10000));

    provider.cancel();
    provider.cancel();
    TarnwickTest::processEventsFor(20);

    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(errorOf(outcomes.front()).isCancellation());
    EXPECT_FALSE(timer->isRunning());
}

TEST_F(GoogleSignInProviderTest, ASecondSignInCancelsTheFirst)
{
    fake.setMode(FakeSignInProvider::Mode::NeverRedirect);
    std::optional<GoogleSignInProvider::Outcome> first;
    provider.signIn([&](const GoogleSignInProvider::Outcome &result) { first = result; });
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return browser.loadedPages() == 1; }, 10000));
    fake.setMode(FakeSignInProvider::Mode::Grant);

    const GoogleSignInProvider::Outcome second = signIn();

    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(errorOf(*first).code, SignInProviderError::googleCanceled);
    EXPECT_TRUE(std::holds_alternative<GoogleSignInResult>(second));
}

TEST_F(GoogleSignInProviderTest, AnAnswerForAnotherStateIsIgnored)
{
    fake.setMode(FakeSignInProvider::Mode::NeverRedirect);
    std::optional<GoogleSignInProvider::Outcome> outcome;
    provider.signIn([&](const GoogleSignInProvider::Outcome &result) { outcome = result; });
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return browser.loadedPages() == 1; }, 10000));
    QUrl forged(fake.lastAuthorizationQuery().queryItemValue("redirect_uri", QUrl::FullyDecoded));
    forged.setQuery("code=stolen&state=not-the-one");

    browser.open(forged);
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return browser.loadedPages() == 2; }, 10000));
    TarnwickTest::processEventsFor(50);

    EXPECT_FALSE(outcome.has_value());
    EXPECT_TRUE(fake.tokenRequests().isEmpty());
    provider.cancel();
}

TEST(GoogleSignInProviderSetupTest, UnconfiguredProviderFailsLaterNotInsideTheCall)
{
    TarnwickPlatform::GoogleSignInConfiguration configuration;
    configuration.authorizationUrl = QUrl("https://accounts.example/auth");
    configuration.tokenUrl = QUrl("https://accounts.example/token");
    GoogleSignInProvider provider(
        configuration, [](const QUrl &) { return true; }, nullptr);
    std::optional<GoogleSignInProvider::Outcome> outcome;

    provider.signIn([&](const GoogleSignInProvider::Outcome &result) { outcome = result; });
    EXPECT_FALSE(outcome.has_value());
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return outcome.has_value(); }, 1000));

    ASSERT_TRUE(std::holds_alternative<SignInProviderError>(*outcome));
    EXPECT_EQ(std::get<SignInProviderError>(*outcome).code, SignInProviderError::googleUnknown);
    EXPECT_TRUE(std::get<SignInProviderError>(*outcome).message.contains("not set up"));
}

} // namespace
