// A program that makes the long-lived objects holding a network manager and
// ends at once, for the test that they go while the application object still
// stands. Prints a line per object: its name, then "with the application" or
// "after the application".
#include "NetworkClient.h"

#include <HostedAnalytics.h>
#include <RealtimeDatabaseClient.h>
#include <RemoteConfigClient.h>

#include <cstdio>

#include <QCoreApplication>
#include <QNetworkAccessManager>

namespace {

void reportEnd(QObject &object, const char *name)
{
    QObject::connect(&object, &QObject::destroyed, [name] {
        std::printf("%s %s\n", name,
                    QCoreApplication::instance() != nullptr ? "with the application"
                                                            : "after the application");
    });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    reportEnd(QuillfernKit::NetworkClient::sharedAccessManager(), "network client");
    reportEnd(TarnwickPlatform::HostedAnalytics::shared(), "analytics");
    reportEnd(TarnwickPlatform::RemoteConfigClient::shared(), "remote config");
    reportEnd(TarnwickPlatform::RealtimeDatabaseClient::shared(), "realtime database");
    return 0;
}
