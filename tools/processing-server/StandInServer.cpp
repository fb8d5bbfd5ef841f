#include "StandInServer.h"

#include <chrono>
#include <thread>

namespace ProcessingServer {

StandInServer::StandInServer(std::string clientSecret) : m_clientSecret(std::move(clientSecret))
{
    addControlEndpoints();
}

void StandInServer::sendJson(httplib::Response &response, int status, const nlohmann::json &body)
{
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

std::optional<std::string> StandInServer::tokenOf(const httplib::Request &request)
{
    const std::string header = request.get_header_value("Authorization");
    const std::string prefix = "Token ";
    if (header.rfind(prefix, 0) != 0 || header.size() == prefix.size()) {
        return std::nullopt;
    }
    return header.substr(prefix.size());
}

std::optional<Account> StandInServer::authorize(const httplib::Request &request,
                                                httplib::Response &response)
{
    const auto token = tokenOf(request);
    auto account = token ? m_accounts.accountForToken(*token) : std::nullopt;
    if (!account) {
        sendJson(response, 401,
                 {{"detail",
                   token ? "Invalid token." : "Authentication credentials were not provided."}});
    }
    return account;
}

bool StandInServer::applyFault(const Fault &fault, httplib::Response &response)
{
    if (fault.delayMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
    }
    if (fault.drop) {
        // Headers go out, then the connection closes before the body.
        response.set_content_provider(1024, "application/json",
                                      [](size_t, size_t, httplib::DataSink &) { return false; });
        return true;
    }
    if (fault.empty && fault.status) {
        response.status = fault.status;
        return true;
    }
    if (fault.malformed) {
        response.status = fault.status ? fault.status : 200;
        response.set_content("{\"key\": \"truncated", "application/json");
        return true;
    }
    if (fault.status) {
        sendJson(response, fault.status, {{"detail", "Injected fault."}});
        return true;
    }
    return false;
}

void StandInServer::route(const std::string &method, const std::string &pattern,
                          const std::string &endpoint, Handler handler)
{
    auto wrapped = [this, endpoint, handler](const httplib::Request &request,
                                             httplib::Response &response) {
        const std::uint64_t entry = m_journal.record(endpoint, request);
        const auto fault = m_faults.take(endpoint);
        if (!fault || !applyFault(*fault, response)) {
            handler(request, response);
        }
        if (fault && fault->empty) {
            // The endpoint's own status, without its body.
            response.body.clear();
            response.headers.erase("Content-Type");
        }
        m_journal.answered(entry, response.status);
    };
    if (method == "GET") {
        m_http.Get(pattern, wrapped);
    } else if (method == "POST") {
        m_http.Post(pattern, wrapped);
    } else if (method == "PUT") {
        m_http.Put(pattern, wrapped);
    } else if (method == "PATCH") {
        m_http.Patch(pattern, wrapped);
    } else {
        m_http.Delete(pattern, wrapped);
    }
}

bool StandInServer::allowsControl(const httplib::Request &request, httplib::Response &response)
{
    const std::string &address = request.remote_addr;
    if (address.rfind("127.", 0) == 0 || address == "::1" || address == "::ffff:127.0.0.1") {
        return true;
    }
    sendJson(response, 403, {{"detail", "The control endpoint answers loopback only."}});
    return false;
}

void StandInServer::addControlEndpoints()
{
    const auto control = [](auto action) {
        return [action](const httplib::Request &request, httplib::Response &response) {
            if (allowsControl(request, response)) {
                action(request, response);
            }
        };
    };
    m_http.Get("/__control/faults", control([this](const auto &, auto &response) {
                   sendJson(response, 200, m_faults.toJson());
               }));
    m_http.Put(R"(/__control/faults/([a-z0-9-]+))",
               control([this](const httplib::Request &request, httplib::Response &response) {
                   std::string error;
                   const auto json = nlohmann::json::parse(request.body, nullptr, false);
                   const auto fault = Fault::fromJson(json, &error);
                   if (!fault) {
                       sendJson(response, 400, {{"detail", error}});
                       return;
                   }
                   m_faults.set(request.matches[1], *fault);
                   sendJson(response, 200, fault->toJson());
               }));
    m_http.Delete("/__control/faults", control([this](const auto &, auto &response) {
                      m_faults.clear();
                      sendJson(response, 200, nlohmann::json::object());
                  }));
    m_http.Get("/__control/requests", control([this](const auto &, auto &response) {
                   sendJson(response, 200, m_journal.toJson());
               }));
    m_http.Delete("/__control/requests", control([this](const auto &, auto &response) {
                      m_journal.clear();
                      sendJson(response, 200, nlohmann::json::object());
                  }));
}

int StandInServer::bind(const std::string &host, int port)
{
    if (port == 0) {
        return m_http.bind_to_any_port(host);
    }
    return m_http.bind_to_port(host, port) ? port : -1;
}

bool StandInServer::listen()
{
    return m_http.listen_after_bind();
}

void StandInServer::stop()
{
    m_http.stop();
}

} // namespace ProcessingServer
