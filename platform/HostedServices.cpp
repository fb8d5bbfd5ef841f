#include "HostedServices.h"

#include "LoopbackAddress.h"
#include "PlatformLog.h"
#include "PlatformSettings.h"

#include <QSettings>

namespace TarnwickPlatform {

namespace {

std::optional<QUrl> &configuredBase()
{
    static std::optional<QUrl> base;
    return base;
}

} // namespace

std::optional<QUrl> HostedServices::usableAddress(const char *variable, const char *key)
{
    const QString text = PlatformSettings::lookUp(QSettings(), variable, key);
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!LoopbackAddress::isSecureOrLoopback(url)) {
        qCWarning(lcPlatform).noquote() << "Hosted services: refused the address" << text
                                        << "(only https, or http to this machine, is used)";
        return std::nullopt;
    }
    return url;
}

void HostedServices::configure()
{
    configuredBase() = usableAddress(baseURLVariable, baseURLKey);
    if (configuredBase()) {
        qCInfo(lcPlatform).noquote()
            << "Hosted services at" << configuredBase()->toString(QUrl::RemoveUserInfo);
    } else {
        qCInfo(lcPlatform) << "Hosted services: no address configured; analytics and remote "
                              "configuration send nothing";
    }
}

std::optional<QUrl> HostedServices::baseURL()
{
    return configuredBase();
}

std::optional<QUrl> HostedServices::endpoint(const QString &path)
{
    if (!configuredBase()) {
        return std::nullopt;
    }
    QUrl url = *configuredBase();
    QString basePath = url.path();
    while (basePath.endsWith(QLatin1Char('/'))) {
        basePath.chop(1);
    }
    url.setPath(basePath + path);
    return url;
}

std::optional<QUrl> HostedServices::realtimeDatabaseURL()
{
    return usableAddress(realtimeDatabaseURLVariable, realtimeDatabaseURLKey);
}

} // namespace TarnwickPlatform
