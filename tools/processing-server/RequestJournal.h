#pragma once

#include <nlohmann/json.hpp>

#include <mutex>
#include <string>

namespace httplib {
struct Request;
}

namespace ProcessingServer {

// Every request the endpoints received, in arrival order, for tests to
// read: endpoint, method, path, query, headers (names in lower case) and
// body. Kept in memory only; served on the loopback control endpoint.
class RequestJournal
{
public:
    void record(const std::string &endpoint, const httplib::Request &request);
    void clear();
    nlohmann::json toJson() const;

private:
    mutable std::mutex m_mutex;
    nlohmann::json m_entries = nlohmann::json::array();
};

} // namespace ProcessingServer
