#pragma once

#include "AccountStore.h"
#include "FaultSwitches.h"
#include "RequestJournal.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace ProcessingServer {

// A local stand-in of the processing server: the endpoints register
// themselves through route(), which records each request in the journal and
// applies the fault set for the endpoint before the handler runs. A control
// endpoint under /__control/, answered only to loopback peers, sets faults
// and reads or clears the journal while the server runs.
class StandInServer
{
public:
    using Handler = std::function<void(const httplib::Request &, httplib::Response &)>;

    explicit StandInServer(std::string clientSecret);

    void route(const std::string &method, const std::string &pattern, const std::string &endpoint,
               Handler handler);

    // The account behind "Authorization: Token <token>", or a 401 reply.
    std::optional<Account> authorize(const httplib::Request &request, httplib::Response &response);
    static void sendJson(httplib::Response &response, int status, const nlohmann::json &body);
    static std::optional<std::string> tokenOf(const httplib::Request &request);
    // Whether the peer is this machine; a control endpoint answers others 403.
    static bool allowsControl(const httplib::Request &request, httplib::Response &response);

    AccountStore &accounts() { return m_accounts; }
    FaultSwitches &faults() { return m_faults; }
    const std::string &clientSecret() const { return m_clientSecret; }

    // Binds to host and port (0 picks a free one); the port, or -1.
    int bind(const std::string &host, int port);
    bool listen();
    void stop();

private:
    void addControlEndpoints();
    // True when the fault answered the request in place of the handler.
    static bool applyFault(const Fault &fault, httplib::Response &response);

    std::string m_clientSecret;
    httplib::Server m_http;
    AccountStore m_accounts;
    FaultSwitches m_faults;
    RequestJournal m_journal;
};

} // namespace ProcessingServer
