#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <mutex>
#include <string>

namespace httplib {
struct Request;
}

namespace ProcessingServer {

// Every request the endpoints received, in arrival order, for tests to
// read: endpoint, method, path, query, headers (names in lower case) and
// body, and once the endpoint has answered, the reply's status. Kept in
// memory only; served on the loopback control endpoint.
class RequestJournal
{
public:
    // The entry's number, for answered().
    std::uint64_t record(const std::string &endpoint, const httplib::Request &request);
    // Adds the reply's status to the entry, unless the journal was cleared since.
    void answered(std::uint64_t entry, int status);
    void clear();
    nlohmann::json toJson() const;

private:
    mutable std::mutex m_mutex;
    nlohmann::json m_entries = nlohmann::json::array();
    // The number of the first entry kept, and of the next one.
    std::uint64_t m_first = 0;
    std::uint64_t m_next = 0;
};

} // namespace ProcessingServer
