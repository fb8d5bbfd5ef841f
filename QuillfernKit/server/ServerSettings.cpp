#include "ServerSettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace QuillfernKit {

QString ServerSettings::baseURL()
{
    QString url = lookUp(baseURLVariable, baseURLKey, QStringLiteral(TARNWICK_DEFAULT_SERVER_URL));
    while (url.endsWith(QLatin1Char('/'))) {
        url.chop(1);
    }
    return url;
}

QString ServerSettings::clientSecret()
{
    return lookUp(clientSecretVariable, clientSecretKey,
                  QStringLiteral(TARNWICK_DEFAULT_CLIENT_SECRET));
}

QString ServerSettings::bundleIdentifier()
{
    return QStringLiteral(TARNWICK_BUNDLE_ID);
}

int ServerSettings::transferTimeoutMs()
{
    return 60000;
}

QString ServerSettings::lookUp(const char *variable, const char *key, const QString &fallback)
{
    const QString fromEnvironment = qEnvironmentVariable(variable);
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    const QSettings config(QSettings::IniFormat, QSettings::UserScope,
                           QCoreApplication::organizationName(), QStringLiteral("server"));
    const QString fromFile = config.value(QString::fromLatin1(key)).toString();
    return fromFile.isEmpty() ? fallback : fromFile;
}

} // namespace QuillfernKit
