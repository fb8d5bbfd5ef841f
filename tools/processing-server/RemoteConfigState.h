#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

namespace ProcessingServer {

// The remote configuration the stand-in serves: its values and a version
// that each change raises. Shared by the request threads; a poll waits on it
// for a version newer than the one it knows.
class RemoteConfigState
{
public:
    nlohmann::json toJson() const;
    // Replaces the values and raises the version; the new version.
    std::int64_t replace(const nlohmann::json &values);
    // The version once it is above `after`; none when the hold ends first.
    std::optional<std::int64_t> waitForNewer(std::int64_t after,
                                             std::chrono::milliseconds hold) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::int64_t m_version = 1;
    nlohmann::json m_values = nlohmann::json::object();
};

} // namespace ProcessingServer
