#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace ProcessingServer {

// What to do to the requests of one endpoint instead of answering normally.
// Each switch can be combined with the others; delayMs applies first.
struct Fault
{
    int status = 0;         // answer with this status (0: the endpoint's own)
    bool malformed = false; // answer with a body that is not JSON
    int delayMs = 0;        // wait this long before answering
    bool drop = false;      // close the connection in the middle of the reply
    bool empty = false;     // answer without a body (the given status, else the endpoint's)
    int times = -1;         // apply to this many requests, then clear (-1: always)

    // "status=500,malformed,delay=200,drop,empty,times=2"
    static std::optional<Fault> parse(const std::string &text, std::string *error);
    static std::optional<Fault> fromJson(const nlohmann::json &json, std::string *error);
    nlohmann::json toJson() const;
};

} // namespace ProcessingServer
