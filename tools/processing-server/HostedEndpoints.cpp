#include "HostedEndpoints.h"

#include "RemoteConfigState.h"
#include "StandInServer.h"

#include <charconv>
#include <memory>

namespace ProcessingServer {

namespace {

using nlohmann::json;

void logEvent(const httplib::Request &request, httplib::Response &response)
{
    const json body = json::parse(request.body, nullptr, false);
    const bool valid = body.is_object() && body.contains("name") && body["name"].is_string() &&
                       body.contains("params") && body["params"].is_object();
    if (!valid) {
        StandInServer::sendJson(response, 400, {{"detail", "name and params are required."}});
        return;
    }
    StandInServer::sendJson(response, 200, json::object());
}

std::optional<std::int64_t> afterOf(const httplib::Request &request)
{
    if (!request.has_param("after")) {
        return 0;
    }
    const std::string text = request.get_param_value("after");
    std::int64_t after = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), after);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return after;
}

StandInServer::Handler waitForUpdate(std::shared_ptr<RemoteConfigState> state,
                                     std::chrono::milliseconds hold)
{
    return [state, hold](const httplib::Request &request, httplib::Response &response) {
        const auto after = afterOf(request);
        if (!after) {
            StandInServer::sendJson(response, 400, {{"detail", "after must be an integer."}});
            return;
        }
        const auto version = state->waitForNewer(*after, hold);
        if (!version) {
            response.status = 204;
            return;
        }
        StandInServer::sendJson(response, 200, {{"version", *version}});
    };
}

StandInServer::Handler replaceConfig(std::shared_ptr<RemoteConfigState> state)
{
    return [state](const httplib::Request &request, httplib::Response &response) {
        if (!StandInServer::allowsControl(request, response)) {
            return;
        }
        const json body = json::parse(request.body, nullptr, false);
        if (!body.is_object() || !body.contains("values") || !body["values"].is_object()) {
            StandInServer::sendJson(response, 400, {{"detail", "values must be an object."}});
            return;
        }
        StandInServer::sendJson(response, 200, {{"version", state->replace(body["values"])}});
    };
}

} // namespace

void HostedEndpoints::install(StandInServer &server, std::chrono::milliseconds configHold)
{
    auto state = std::make_shared<RemoteConfigState>();
    server.route("POST", "/v1/events", "events", logEvent);
    server.route("GET", "/v1/config", "remote-config",
                 [state](const httplib::Request &, httplib::Response &response) {
                     StandInServer::sendJson(response, 200, state->toJson());
                 });
    server.route("GET", "/v1/config/updates", "remote-config-updates",
                 waitForUpdate(state, configHold));
    server.route("PUT", "/__control/remote-config", "control-remote-config", replaceConfig(state));
}

} // namespace ProcessingServer
