#include "SignInProviderError.h"

namespace TarnwickPlatform {

SignInProviderError SignInProviderError::google(int code, const QString &message)
{
    return {QString::fromLatin1(googleDomain), code, message};
}

SignInProviderError SignInProviderError::apple(int code, const QString &message)
{
    return {QString::fromLatin1(appleDomain), code, message};
}

bool SignInProviderError::isCancellation() const
{
    return (domain == QLatin1String(googleDomain) && code == googleCanceled) ||
           (domain == QLatin1String(appleDomain) && code == appleCanceled);
}

} // namespace TarnwickPlatform
