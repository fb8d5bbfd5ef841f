#pragma once

#include <optional>

#include <QString>

namespace TarnwickPlatform {

// What a successful Google sign-in yields. The profile values come from the
// ID token's claims and are absent when the token or the claim is missing.
struct GoogleSignInResult
{
    QString accessToken;
    std::optional<QString> idToken;
    std::optional<QString> email;
    std::optional<QString> givenName;
    // The profile picture's address for a square of 50 pixels.
    std::optional<QString> profileImageUrl;
};

} // namespace TarnwickPlatform
