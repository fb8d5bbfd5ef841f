#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace TarnwickPlatform {

// How the program reaches Google's sign-in as an installed application. Each
// value comes from the environment when set there, else from the "sign-in"
// settings file ("GoogleSignIn/..." keys), else from the defaults below.
// The client secret of an installed application is not confidential, but it
// is still never printed.
struct GoogleSignInConfiguration
{
    QString clientId;
    QString clientSecret;
    QUrl authorizationUrl;
    QUrl tokenUrl;
    QStringList scopes;

    static constexpr const char *clientIdKey = "GoogleSignIn/clientId";
    static constexpr const char *clientSecretKey = "GoogleSignIn/clientSecret";
    static constexpr const char *authorizationUrlKey = "GoogleSignIn/authorizationUrl";
    static constexpr const char *tokenUrlKey = "GoogleSignIn/tokenUrl";
    static constexpr const char *scopesKey = "GoogleSignIn/scopes";

    static constexpr const char *clientIdVariable = "TARNWICK_GOOGLE_CLIENT_ID";
    static constexpr const char *clientSecretVariable = "TARNWICK_GOOGLE_CLIENT_SECRET";
    static constexpr const char *authorizationUrlVariable = "TARNWICK_GOOGLE_AUTHORIZATION_URL";
    static constexpr const char *tokenUrlVariable = "TARNWICK_GOOGLE_TOKEN_URL";
    static constexpr const char *scopesVariable = "TARNWICK_GOOGLE_SCOPES";

    static constexpr const char *defaultAuthorizationUrl =
        "https://accounts.google.com/o/oauth2/v2/auth";
    static constexpr const char *defaultTokenUrl = "https://oauth2.googleapis.com/token";
    static constexpr const char *defaultScopes = "openid email profile";

    static GoogleSignInConfiguration fromSettings();

    // A client id and both endpoints, each over https (plain http only to a
    // loopback host).
    bool isComplete() const;
};

} // namespace TarnwickPlatform
