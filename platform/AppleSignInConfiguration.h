#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace TarnwickPlatform {

// How the program reaches Apple's sign-in from a browser. Apple accepts only
// registered https redirects, never a loopback one, so the redirect page
// (`redirectUri`) must hand the result back to this program: it forwards the
// values Apple posted to it ("code", "id_token", "state", "user", or "error")
// as the query of a GET to http://127.0.0.1:`handbackPort`/. Without all of
// this configured, Apple sign-in is not available.
// Values come from the environment, else the "sign-in" settings file
// ("AppleSignIn/..." keys), else the defaults below.
struct AppleSignInConfiguration
{
    QString clientId;
    QUrl authorizationUrl;
    QUrl redirectUri;
    quint16 handbackPort = 0;
    QStringList scopes;

    static constexpr const char *clientIdKey = "AppleSignIn/clientId";
    static constexpr const char *authorizationUrlKey = "AppleSignIn/authorizationUrl";
    static constexpr const char *redirectUriKey = "AppleSignIn/redirectUri";
    static constexpr const char *handbackPortKey = "AppleSignIn/handbackPort";
    static constexpr const char *scopesKey = "AppleSignIn/scopes";

    static constexpr const char *clientIdVariable = "TARNWICK_APPLE_CLIENT_ID";
    static constexpr const char *authorizationUrlVariable = "TARNWICK_APPLE_AUTHORIZATION_URL";
    static constexpr const char *redirectUriVariable = "TARNWICK_APPLE_REDIRECT_URI";
    static constexpr const char *handbackPortVariable = "TARNWICK_APPLE_HANDBACK_PORT";
    static constexpr const char *scopesVariable = "TARNWICK_APPLE_SCOPES";

    static constexpr const char *defaultAuthorizationUrl =
        "https://appleid.apple.com/auth/authorize";
    static constexpr const char *defaultScopes = "name email";

    static AppleSignInConfiguration fromSettings();

    // A client id, an authorization address, a redirect page reached over
    // https (plain http only to a loopback host) and a hand-back port.
    bool isComplete() const;
};

} // namespace TarnwickPlatform
