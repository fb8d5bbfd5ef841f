#include "AvatarAddress.h"

#include <LoopbackAddress.h>

namespace QuillfernKit {

QUrl AvatarAddress::fromText(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    return isAllowed(url) ? url : QUrl();
}

bool AvatarAddress::isAllowed(const QUrl &url)
{
    return TarnwickPlatform::LoopbackAddress::isSecureOrLoopback(url);
}

} // namespace QuillfernKit
