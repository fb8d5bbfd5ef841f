#pragma once

namespace ProcessingServer {

class StandInServer;

// The account endpoints: guest, Google and Apple logins, the profile and the
// account deletion. Endpoint names for faults: guest-login, google-login,
// apple-login, profile, delete-account.
class AccountEndpoints
{
public:
    static void install(StandInServer &server);
};

} // namespace ProcessingServer
