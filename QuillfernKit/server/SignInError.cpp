#include "SignInError.h"

#include <SignInProviderError.h>

namespace QuillfernKit {

SignInError SignInError::fromProvider(const TarnwickPlatform::SignInProviderError &error)
{
    return {error.domain, error.code, error.message};
}

SignInError SignInError::fromNetwork(const NetworkError &error)
{
    const int code = error.kind == NetworkError::Kind::Status
                         ? error.httpStatus
                         : static_cast<int>(error.networkError);
    return {QString::fromLatin1(networkDomain), code, error.localizedDescription};
}

} // namespace QuillfernKit
