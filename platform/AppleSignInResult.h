#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace TarnwickPlatform {

// What a successful Apple sign-in hands back. The authorization code is
// never redeemed here: it goes to the processing server with the identity
// token. Name and e-mail are absent when Apple sent none (it sends the name
// only on the first authorization).
struct AppleSignInResult
{
    QByteArray authorizationCode;
    QByteArray identityToken;
    // The stable user identifier ("sub" claim of the identity token).
    std::optional<QString> user;
    std::optional<QString> email;
    std::optional<QString> givenName;
    std::optional<QString> familyName;
};

} // namespace TarnwickPlatform
