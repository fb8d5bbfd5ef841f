#include "HostedServicesUnderTest.h"

#include <HostedServices.h>
#include <RemoteConfigClient.h>

#include <QSettings>

namespace TarnwickPlatformTest {

HostedServicesUnderTest::HostedServicesUnderTest(const QStringList &serverArguments)
    : m_server(serverArguments)
{
    forgetStoredConfig();
    m_server.start();
    configureAt(m_server.baseUrl().toString().toUtf8());
}

HostedServicesUnderTest::~HostedServicesUnderTest()
{
    configureAt({});
    forgetStoredConfig();
    QSettings().remove(
        QString::fromLatin1(TarnwickPlatform::RemoteConfigClient::updateRetrySecondsKey));
}

void HostedServicesUnderTest::configureAt(const QByteArray &address)
{
    if (address.isEmpty()) {
        qunsetenv(TarnwickPlatform::HostedServices::baseURLVariable);
    } else {
        qputenv(TarnwickPlatform::HostedServices::baseURLVariable, address);
    }
    TarnwickPlatform::HostedServices::configure();
}

void HostedServicesUnderTest::forgetStoredConfig()
{
    QSettings settings;
    settings.remove(QStringLiteral("RemoteConfig"));
    settings.sync();
}

void HostedServicesUnderTest::setUpdateRetrySeconds(double seconds)
{
    QSettings().setValue(
        QString::fromLatin1(TarnwickPlatform::RemoteConfigClient::updateRetrySecondsKey), seconds);
}

} // namespace TarnwickPlatformTest
