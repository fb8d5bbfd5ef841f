#include "GoogleProfileImage.h"
#include "GoogleSignInConfiguration.h"
#include "IdTokenClaims.h"
#include "LoopbackAddress.h"
#include "Pkce.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>

using namespace TarnwickPlatform;

namespace {

TEST(PkceTest, ChallengeIsTheS256OfTheVerifier)
{
    // Expected value computed independently (Python hashlib + urlsafe base64).
    EXPECT_EQ(Pkce::challenge("dBjftJeZ4CVP-mJ92IF1HBhOHlXW0yHUNCVQWe4fGDk"),
              "9jBBcWNqInIPfNVzH_5mszuKrs8lOhhqQWKtrNYN7vI");
}

TEST(PkceTest, VerifiersAreLongRandomAndUnreserved)
{
    const QString first = Pkce::makeVerifier();
    const QString second = Pkce::makeVerifier();
    EXPECT_NE(first, second);
    EXPECT_EQ(first.size(), 43);
    EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9_-]{43}$").match(first).hasMatch());
}

TEST(IdTokenClaimsTest, ReadsThePayloadOfAWellFormedToken)
{
    const QByteArray payload =
        QByteArray(R"({"email":"ada@example.org","given_name":"Ada","n":3})")
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const auto claims = IdTokenClaims::decode("eyJhbGciOiJub25lIn0." + payload + ".sig");

    ASSERT_TRUE(claims.has_value());
    EXPECT_EQ(IdTokenClaims::text(*claims, "email"), QStringLiteral("ada@example.org"));
    EXPECT_EQ(IdTokenClaims::text(*claims, "given_name"), QStringLiteral("Ada"));
    EXPECT_FALSE(IdTokenClaims::text(*claims, "n").has_value());
    EXPECT_FALSE(IdTokenClaims::text(*claims, "picture").has_value());
}

TEST(IdTokenClaimsTest, RefusesMalformedTokens)
{
    const QByteArray array = QByteArray("[1,2]").toBase64(QByteArray::Base64UrlEncoding);
    for (const QString &token : {QString(), QString("abc"), QString("a.b"), QString("a.b.c.d"),
                                 QString("h.!!!.s"), QString("h." + array + ".s")}) {
        EXPECT_FALSE(IdTokenClaims::decode(token).has_value()) << token.toStdString();
    }
}

TEST(GoogleProfileImageTest, AsksForTheGivenSquareDimension)
{
    const struct
    {
        const char *picture;
        const char *expected;
    } cases[] = {
        {"https://lh3.googleusercontent.com/a/ACg8oc=s96-c",
         "https://lh3.googleusercontent.com/a/ACg8oc=s50-c"},
        {"https://lh3.googleusercontent.com/a-/AOh14G=s96",
         "https://lh3.googleusercontent.com/a-/AOh14G=s50-c"},
        {"https://lh3.googleusercontent.com/a/ACg8oc",
         "https://lh3.googleusercontent.com/a/ACg8oc=s50-c"},
        {"not a url", "not a url"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(GoogleProfileImage::withDimension(c.picture, 50), QString(c.expected))
            << c.picture;
    }
}

TEST(LoopbackAddressTest, AllowsHttpsAndPlainHttpOnlyToLoopback)
{
    const struct
    {
        const char *url;
        bool allowed;
    } cases[] = {
        {"https://accounts.example/token", true},
        {"http://127.0.0.1:8080/token", true},
        {"http://[::1]:8080/token", true},
        {"http://localhost/token", true},
        {"http://accounts.example/token", false},
        {"ftp://127.0.0.1/token", false},
        {"/token", false},
        {"", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(LoopbackAddress::isSecureOrLoopback(QUrl(c.url)), c.allowed) << c.url;
    }
}

TEST(GoogleSignInConfigurationTest, ComesFromTheSettingsFileWithEnvironmentOverrides)
{
    {
        QSettings file(QSettings::IniFormat, QSettings::UserScope,
                       QCoreApplication::organizationName(), "sign-in");
        file.setValue(GoogleSignInConfiguration::clientIdKey, "from-file.apps.example");
        file.setValue(GoogleSignInConfiguration::tokenUrlKey, "https://file.example/token");
    }
    qputenv(GoogleSignInConfiguration::tokenUrlVariable, "http://127.0.0.1:9/token");
    const GoogleSignInConfiguration configuration = GoogleSignInConfiguration::fromSettings();
    qunsetenv(GoogleSignInConfiguration::tokenUrlVariable);
    QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
              "sign-in")
        .clear();

    EXPECT_EQ(configuration.clientId, "from-file.apps.example");
    EXPECT_EQ(configuration.tokenUrl, QUrl("http://127.0.0.1:9/token"));
    EXPECT_EQ(configuration.authorizationUrl, QUrl("https://accounts.google.com/o/oauth2/v2/auth"));
    EXPECT_EQ(configuration.scopes, QStringList({"openid", "email", "profile"}));
    EXPECT_TRUE(configuration.isComplete());

    GoogleSignInConfiguration insecure = configuration;
    insecure.tokenUrl = QUrl("http://accounts.example/token");
    EXPECT_FALSE(insecure.isComplete());
    EXPECT_FALSE(GoogleSignInConfiguration::fromSettings().isComplete());
}

} // namespace
