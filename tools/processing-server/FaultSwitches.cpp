#include "FaultSwitches.h"

namespace ProcessingServer {

void FaultSwitches::set(const std::string &endpoint, const Fault &fault)
{
    const std::lock_guard lock(m_mutex);
    m_faults[endpoint] = fault;
}

void FaultSwitches::clear()
{
    const std::lock_guard lock(m_mutex);
    m_faults.clear();
}

std::optional<Fault> FaultSwitches::take(const std::string &endpoint)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_faults.find(endpoint);
    if (it == m_faults.end()) {
        return std::nullopt;
    }
    const Fault fault = it->second;
    if (it->second.times > 0 && --it->second.times == 0) {
        m_faults.erase(it);
    }
    return fault;
}

nlohmann::json FaultSwitches::toJson() const
{
    const std::lock_guard lock(m_mutex);
    nlohmann::json json = nlohmann::json::object();
    for (const auto &[endpoint, fault] : m_faults) {
        json[endpoint] = fault.toJson();
    }
    return json;
}

} // namespace ProcessingServer
