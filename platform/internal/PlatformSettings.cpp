#include "PlatformSettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace TarnwickPlatform {

QString PlatformSettings::lookUp(const char *variable, const char *key, const QString &fallback)
{
    const QSettings config(QSettings::IniFormat, QSettings::UserScope,
                           QCoreApplication::organizationName(), QStringLiteral("sign-in"));
    return lookUp(config, variable, key, fallback);
}

QString PlatformSettings::lookUp(const QSettings &file, const char *variable, const char *key,
                                 const QString &fallback)
{
    const QString fromEnvironment = qEnvironmentVariable(variable);
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    const QString fromFile = file.value(QString::fromLatin1(key)).toString();
    return fromFile.isEmpty() ? fallback : fromFile;
}

} // namespace TarnwickPlatform
