#pragma once

#include "AppleSignInConfiguration.h"
#include "GoogleSignInConfiguration.h"

#include <memory>

#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

namespace TarnwickPlatformTest {

// A Google and Apple sign-in service on 127.0.0.1 at a free port, serving
// from a thread of its own while it exists.
//
// Google: GET /google/authorize checks the request (client id, loopback
// redirect, S256 code challenge) and redirects back with a code; POST
// /google/token checks the code, the client and the code verifier against
// the challenge (PKCE) and answers with an access token and an unsigned but
// well-formed ID token carrying the claims below.
// Apple: GET /apple/authorize redirects to the configured redirect page,
// GET /apple/redirect, which forwards everything to the program's hand-back
// listener, as a deployed redirect page does.
class FakeSignInProvider
{
public:
    enum class Mode {
        Grant,         // the user agrees
        Deny,          // the user declines: error=access_denied / user_cancelled_authorize
        NeverRedirect, // the page stays open and never calls back
        BadPkce,       // the service holds a challenge that no verifier matches
    };

    struct Claims
    {
        QString subject = QStringLiteral("108234567890123456789");
        QString email = QStringLiteral("ada@example.org");
        QString givenName = QStringLiteral("Ada");
        QString familyName = QStringLiteral("Lovelace");
        QString picture = QStringLiteral("https://lh3.googleusercontent.com/a/ACg8ocK_fake=s96-c");
    };

    struct TokenRequest
    {
        QUrlQuery form;
        bool pkceVerified = false;
    };

    static constexpr const char *googleClientId = "fake-google-client.apps.example";
    static constexpr const char *googleClientSecret = "fake-google-secret";
    static constexpr const char *appleClientId = "org.example.fake.signin";

    FakeSignInProvider();
    ~FakeSignInProvider();
    FakeSignInProvider(const FakeSignInProvider &) = delete;
    FakeSignInProvider &operator=(const FakeSignInProvider &) = delete;

    quint16 port() const;
    QUrl baseUrl() const;

    // Configurations that point the providers at this service. The Apple one
    // also tells the redirect page where to hand the result back.
    TarnwickPlatform::GoogleSignInConfiguration googleConfiguration() const;
    TarnwickPlatform::AppleSignInConfiguration appleConfiguration(quint16 handbackPort);

    void setMode(Mode mode);
    void setClaims(const Claims &claims);
    // The token reply (Google) or the hand-back (Apple) leaves out the ID token.
    void setOmitIdToken(bool omit);

    // What was issued, for comparing with what the program got.
    QString accessToken() const;
    QString idToken() const;
    QString authorizationCode() const;

    int authorizationRequestCount() const;
    QUrlQuery lastAuthorizationQuery() const;
    QList<TokenRequest> tokenRequests() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace TarnwickPlatformTest
