#include "RemoteConfigState.h"

namespace ProcessingServer {

nlohmann::json RemoteConfigState::toJson() const
{
    const std::lock_guard lock(m_mutex);
    return {{"version", m_version}, {"values", m_values}};
}

std::int64_t RemoteConfigState::replace(const nlohmann::json &values)
{
    std::int64_t version = 0;
    {
        const std::lock_guard lock(m_mutex);
        m_values = values;
        version = ++m_version;
    }
    m_changed.notify_all();
    return version;
}

std::optional<std::int64_t> RemoteConfigState::waitForNewer(std::int64_t after,
                                                            std::chrono::milliseconds hold) const
{
    std::unique_lock lock(m_mutex);
    const bool newer = m_changed.wait_for(lock, hold, [&] { return m_version > after; });
    if (!newer) {
        return std::nullopt;
    }
    return m_version;
}

} // namespace ProcessingServer
