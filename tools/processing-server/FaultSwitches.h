#pragma once

#include "Fault.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace ProcessingServer {

// The faults currently set, per endpoint name. Shared by the request
// threads and the control endpoint.
class FaultSwitches
{
public:
    void set(const std::string &endpoint, const Fault &fault);
    void clear();
    // The fault for this request, counting it against the fault's "times".
    std::optional<Fault> take(const std::string &endpoint);
    nlohmann::json toJson() const;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, Fault> m_faults;
};

} // namespace ProcessingServer
