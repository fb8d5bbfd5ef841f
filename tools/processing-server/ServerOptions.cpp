#include "ServerOptions.h"

#include <charconv>

namespace ProcessingServer {

namespace {

bool parseFault(const std::string &text, ServerOptions &options, std::string *error)
{
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0) {
        *error = "a fault is ENDPOINT:SWITCHES, got \"" + text + "\"";
        return false;
    }
    const auto fault = Fault::parse(text.substr(colon + 1), error);
    if (fault) {
        options.faults.emplace_back(text.substr(0, colon), *fault);
    }
    return fault.has_value();
}

bool parseCount(const std::string &text, int &count)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), count);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && count >= 0;
}

bool parsePort(const std::string &text, int &port)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), port);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && port >= 0 &&
           port <= 65535;
}

} // namespace

const char *ServerOptions::usage()
{
    return "usage: tarnwick-processing-server [--host ADDRESS] [--port N] [--secret TEXT]\n"
           "                                  [--config-hold-ms N] [--media-dir FOLDER]\n"
           "                                  [--fault ENDPOINT:SWITCHES]...\n"
           "  --port 0 picks a free port; the port is the first line on standard output.\n"
           "  --config-hold-ms: how long a remote-configuration poll waits (25000).\n"
           "  SWITCHES: status=N, malformed, delay=MS, drop, times=N, joined by commas.\n"
           "  ENDPOINT: guest-login, google-login, apple-login, profile, delete-account,\n"
           "            events, remote-config, remote-config-updates, media, probe.\n";
}

std::optional<ServerOptions> ServerOptions::parse(const std::vector<std::string> &arguments,
                                                  std::string *error)
{
    ServerOptions options;
    options.clientSecret = TARNWICK_DEFAULT_CLIENT_SECRET;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string &name = arguments[i];
        if (i + 1 >= arguments.size()) {
            *error = "missing value after " + name;
            return std::nullopt;
        }
        const std::string &value = arguments[++i];
        bool valid = true;
        if (name == "--host") {
            options.host = value;
        } else if (name == "--port") {
            valid = parsePort(value, options.port);
            *error = valid ? "" : "invalid port \"" + value + "\"";
        } else if (name == "--secret") {
            options.clientSecret = value;
        } else if (name == "--config-hold-ms") {
            valid = parseCount(value, options.configHoldMs);
            *error = valid ? "" : "invalid hold \"" + value + "\"";
        } else if (name == "--media-dir") {
            options.mediaDir = value;
        } else if (name == "--fault") {
            valid = parseFault(value, options, error);
        } else {
            valid = false;
            *error = "unknown option " + name;
        }
        if (!valid) {
            return std::nullopt;
        }
    }
    return options;
}

} // namespace ProcessingServer
