#pragma once

#include "NetworkReachability.h"

namespace TarnwickPlatform {

// The system's answer through QNetworkInformation: a server on this
// machine's loopback interface is always reachable; any other is not when
// the system reports no connection, or when no reachability backend can be
// loaded at all. Main thread only.
class SystemNetworkReachability : public NetworkReachability
{
public:
    bool isReachable(const QUrl &server) override;
};

} // namespace TarnwickPlatform
