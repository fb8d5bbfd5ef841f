#pragma once

#include "ProcessingServerProcess.h"

#include <QByteArray>
#include <QStringList>

namespace TarnwickPlatformTest {

// The stand-in server as the hosted services' address for one test: it
// starts the server, points the program's hosted-services address at it and
// configures the services; at the end it turns them off again and forgets
// the remote configuration's stored state and timing settings.
class HostedServicesUnderTest
{
public:
    explicit HostedServicesUnderTest(const QStringList &serverArguments = {});
    ~HostedServicesUnderTest();
    HostedServicesUnderTest(const HostedServicesUnderTest &) = delete;
    HostedServicesUnderTest &operator=(const HostedServicesUnderTest &) = delete;

    TarnwickTest::ProcessingServerProcess &server() { return m_server; }

    // Sets TARNWICK_HOSTED_SERVICES_URL (or unsets it when empty) and
    // configures the hosted services.
    static void configureAt(const QByteArray &address);
    // Forgets what the remote-configuration client keeps between runs.
    static void forgetStoredConfig();
    // Seconds between a failed update poll and the next one.
    static void setUpdateRetrySeconds(double seconds);

private:
    TarnwickTest::ProcessingServerProcess m_server;
};

} // namespace TarnwickPlatformTest
