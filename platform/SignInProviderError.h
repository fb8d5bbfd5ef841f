#pragma once

#include <QString>

namespace TarnwickPlatform {

// Why a provider's sign-in ended without a result. Domains and codes are the
// ones the providers' own clients report, so callers can tell a cancellation
// from a failure the same way on every platform.
struct SignInProviderError
{
    QString domain;
    int code = 0;
    QString message;

    static constexpr const char *googleDomain = "com.google.GIDSignIn";
    static constexpr int googleUnknown = -1;
    static constexpr int googleCanceled = -5;

    static constexpr const char *appleDomain =
        "com.apple.AuthenticationServices.AuthorizationError";
    static constexpr int appleUnknown = 1000;
    static constexpr int appleCanceled = 1001;
    static constexpr int appleInvalidResponse = 1002;
    static constexpr int appleFailed = 1004;

    static SignInProviderError google(int code, const QString &message);
    static SignInProviderError apple(int code, const QString &message);

    // True for the cancellation code of either provider.
    bool isCancellation() const;
};

} // namespace TarnwickPlatform
