#pragma once

#include "Account.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>

namespace ProcessingServer {

// The server's accounts and their tokens, in memory for the life of the
// process. Thread-safe.
class AccountStore
{
public:
    AccountStore();

    // A new guest account; returns its token.
    std::string createGuest();
    // The account of this provider user, made on first sign-in and updated
    // with the names given. Returns a fresh token of the account; the guest
    // account the user had stays usable.
    std::string signIn(const Account &identity);
    std::optional<Account> accountForToken(const std::string &token) const;
    // Removes the token's account and every token of it.
    bool remove(const std::string &token);

private:
    std::string newToken();
    std::string issueToken(std::int64_t accountId);
    void removeAccount(std::int64_t accountId);

    mutable std::mutex m_mutex;
    std::mt19937_64 m_random;
    std::int64_t m_nextId = 1;
    std::map<std::int64_t, Account> m_accounts;
    std::map<std::string, std::int64_t> m_tokens;
};

} // namespace ProcessingServer
