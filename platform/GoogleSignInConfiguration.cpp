#include "GoogleSignInConfiguration.h"

#include "LoopbackAddress.h"
#include "PlatformSettings.h"

namespace TarnwickPlatform {

GoogleSignInConfiguration GoogleSignInConfiguration::fromSettings()
{
    GoogleSignInConfiguration configuration;
    configuration.clientId = PlatformSettings::lookUp(clientIdVariable, clientIdKey);
    configuration.clientSecret = PlatformSettings::lookUp(clientSecretVariable, clientSecretKey);
    configuration.authorizationUrl =
        QUrl(PlatformSettings::lookUp(authorizationUrlVariable, authorizationUrlKey,
                                      QString::fromLatin1(defaultAuthorizationUrl)));
    configuration.tokenUrl = QUrl(PlatformSettings::lookUp(tokenUrlVariable, tokenUrlKey,
                                                           QString::fromLatin1(defaultTokenUrl)));
    configuration.scopes =
        PlatformSettings::lookUp(scopesVariable, scopesKey, QString::fromLatin1(defaultScopes))
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return configuration;
}

bool GoogleSignInConfiguration::isComplete() const
{
    return !clientId.isEmpty() && LoopbackAddress::isSecureOrLoopback(authorizationUrl) &&
           LoopbackAddress::isSecureOrLoopback(tokenUrl);
}

} // namespace TarnwickPlatform
