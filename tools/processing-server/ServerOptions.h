#pragma once

#include "Fault.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ProcessingServer {

// Command line: [--host ADDRESS] [--port N] [--secret TEXT]
// [--fault ENDPOINT:SWITCHES]... (see Fault::parse for SWITCHES).
struct ServerOptions
{
    std::string host = "127.0.0.1";
    int port = 0;
    std::string clientSecret;
    std::vector<std::pair<std::string, Fault>> faults;

    static std::optional<ServerOptions> parse(const std::vector<std::string> &arguments,
                                              std::string *error);
    static const char *usage();
};

} // namespace ProcessingServer
