#pragma once

#include "NetworkError.h"

#include <QString>

namespace TarnwickPlatform {
struct SignInProviderError;
}

namespace QuillfernKit {

// Why a Google or Apple sign-in failed: the provider's error, or the server
// exchange's. localizedDescription is fit for the user and holds no secret.
struct SignInError
{
    QString domain;
    int code = 0;
    QString localizedDescription;

    static constexpr const char *networkDomain = "org.tarnwick.NetworkClient";

    static SignInError fromProvider(const TarnwickPlatform::SignInProviderError &error);
    // code: the HTTP status for a refused status, else the transfer error.
    static SignInError fromNetwork(const NetworkError &error);
};

} // namespace QuillfernKit
