#pragma once

#include <chrono>

namespace ProcessingServer {

class StandInServer;

// The hosted app services: analytics events and the remote configuration
// with its long-polled updates, plus the control request that changes the
// configuration. Endpoint names for faults: events, remote-config,
// remote-config-updates (and control-remote-config).
class HostedEndpoints
{
public:
    // configHold: how long a poll with nothing new waits before its 204.
    static void install(StandInServer &server, std::chrono::milliseconds configHold);
};

} // namespace ProcessingServer
