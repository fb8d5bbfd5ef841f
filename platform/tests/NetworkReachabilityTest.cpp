#include "SystemNetworkReachability.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

using TarnwickPlatform::SystemNetworkReachability;

TEST(SystemNetworkReachability, ServersOnThisMachineAreAlwaysReachable)
{
    SystemNetworkReachability reachability;
    for (const char *server : {"http://127.0.0.1:8123/", "http://localhost:99/", "http://[::1]/"}) {
        EXPECT_TRUE(reachability.isReachable(QUrl(server))) << server;
    }
}

TEST(SystemNetworkReachability, WithoutAnyBackendARemoteServerIsNotReachable)
{
    // No plugin folder: no reachability backend can be loaded.
    const QStringList paths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    SystemNetworkReachability reachability;
    EXPECT_FALSE(reachability.isReachable(QUrl("https://api.example.com/")));
    // The loopback answer needs no backend.
    EXPECT_TRUE(reachability.isReachable(QUrl("http://127.0.0.1:8000/")));
    QCoreApplication::setLibraryPaths(paths);
}

} // namespace
