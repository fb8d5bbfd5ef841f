#include "AppleSignInConfiguration.h"

#include "LoopbackAddress.h"
#include "PlatformSettings.h"

namespace TarnwickPlatform {

AppleSignInConfiguration AppleSignInConfiguration::fromSettings()
{
    AppleSignInConfiguration configuration;
    configuration.clientId = PlatformSettings::lookUp(clientIdVariable, clientIdKey);
    configuration.authorizationUrl =
        QUrl(PlatformSettings::lookUp(authorizationUrlVariable, authorizationUrlKey,
                                      QString::fromLatin1(defaultAuthorizationUrl)));
    configuration.redirectUri = QUrl(PlatformSettings::lookUp(redirectUriVariable, redirectUriKey));
    bool isNumber = false;
    const uint port =
        PlatformSettings::lookUp(handbackPortVariable, handbackPortKey).toUInt(&isNumber);
    configuration.handbackPort = isNumber && port <= 65535 ? static_cast<quint16>(port) : 0;
    configuration.scopes =
        PlatformSettings::lookUp(scopesVariable, scopesKey, QString::fromLatin1(defaultScopes))
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return configuration;
}

bool AppleSignInConfiguration::isComplete() const
{
    return !clientId.isEmpty() && LoopbackAddress::isSecureOrLoopback(authorizationUrl) &&
           LoopbackAddress::isSecureOrLoopback(redirectUri) && handbackPort != 0;
}

} // namespace TarnwickPlatform
