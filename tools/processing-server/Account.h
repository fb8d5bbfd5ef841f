#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ProcessingServer {

// One account of the stand-in server.
struct Account
{
    std::int64_t id = 0;
    std::string provider; // "guest", "google" or "apple"
    std::string subject;  // the provider's user id; empty for guests
    std::optional<std::string> fullName;
    std::optional<std::string> email;
};

} // namespace ProcessingServer
