#include "DatabaseEndpoints.h"

#include "StandInServer.h"

#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <vector>

namespace ProcessingServer {

namespace {

using nlohmann::json;

// The levels under the kind: version, date, device and time.
constexpr std::size_t levelsBelowKind = 4;

struct DatabaseTree
{
    std::mutex mutex;
    json root = json::object();
};

std::vector<std::string> nodesOf(const std::string &path)
{
    std::vector<std::string> nodes;
    std::stringstream stream(path);
    for (std::string node; std::getline(stream, node, '/');) {
        nodes.push_back(node);
    }
    return nodes;
}

bool isFeedbackPath(const std::vector<std::string> &nodes)
{
    static const std::set<std::string> kinds = {"feedback", "feature_request", "bug_report"};
    if (nodes.size() != 2 + levelsBelowKind || nodes[0] != "iOS_release" ||
        !kinds.contains(nodes[1])) {
        return false;
    }
    for (const std::string &node : nodes) {
        if (node.empty() || node == "." || node == "..") {
            return false;
        }
    }
    return true;
}

bool isRecord(const json &body)
{
    return body.is_object() && body.size() == 2 && body.contains("Rating") &&
           body["Rating"].is_string() && body.contains("Message") && body["Message"].is_string();
}

StandInServer::Handler setValue(std::shared_ptr<DatabaseTree> tree)
{
    return [tree](const httplib::Request &request, httplib::Response &response) {
        const std::vector<std::string> nodes = nodesOf(request.matches[1]);
        if (!isFeedbackPath(nodes)) {
            StandInServer::sendJson(
                response, 400,
                {{"error", "Only iOS_release/<kind>/ and four levels below it are written."}});
            return;
        }
        if (request.body.size() > DatabaseEndpoints::maxBodyBytes) {
            StandInServer::sendJson(response, 413, {{"error", "The value is too large."}});
            return;
        }
        const json body = json::parse(request.body, nullptr, false);
        if (!isRecord(body)) {
            StandInServer::sendJson(response, 400,
                                    {{"error", "The value must be {\"Rating\", \"Message\"}."}});
            return;
        }
        const std::lock_guard lock(tree->mutex);
        json *node = &tree->root;
        for (const std::string &name : nodes) {
            node = &(*node)[name];
        }
        *node = body;
        StandInServer::sendJson(response, 200, body);
    };
}

} // namespace

void DatabaseEndpoints::install(StandInServer &server)
{
    auto tree = std::make_shared<DatabaseTree>();
    server.route("PUT", R"(/rtdb/(.+)\.json)", "database", setValue(tree));
    const auto control = [tree](auto action) {
        return [tree, action](const httplib::Request &request, httplib::Response &response) {
            if (StandInServer::allowsControl(request, response)) {
                const std::lock_guard lock(tree->mutex);
                action(response);
            }
        };
    };
    server.route("GET", "/__control/database", "control-database",
                 control([tree](httplib::Response &response) {
                     StandInServer::sendJson(response, 200, tree->root);
                 }));
    server.route("DELETE", "/__control/database", "control-database",
                 control([tree](httplib::Response &response) {
                     tree->root = json::object();
                     StandInServer::sendJson(response, 200, json::object());
                 }));
}

} // namespace ProcessingServer
