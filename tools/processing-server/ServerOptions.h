#pragma once

#include "Fault.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ProcessingServer {

// Command line: [--host ADDRESS] [--port N] [--secret TEXT]
// [--config-hold-ms N] [--media-dir FOLDER] [--fault ENDPOINT:SWITCHES]...
// (see Fault::parse for SWITCHES).
struct ServerOptions
{
    std::string host = "127.0.0.1";
    int port = 0;
    std::string clientSecret;
    // How long a remote-configuration poll with nothing new is held.
    int configHoldMs = 25000;
    // Where GET /media/NAME finds its files (none: generated bodies only).
    std::string mediaDir;
    std::vector<std::pair<std::string, Fault>> faults;

    static std::optional<ServerOptions> parse(const std::vector<std::string> &arguments,
                                              std::string *error);
    static const char *usage();
};

} // namespace ProcessingServer
