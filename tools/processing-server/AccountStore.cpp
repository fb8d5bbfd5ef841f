#include "AccountStore.h"

#include <cstdio>
#include <iterator>

namespace ProcessingServer {

AccountStore::AccountStore() : m_random(std::random_device{}()) {}

std::string AccountStore::newToken()
{
    std::string token;
    for (int i = 0; i < 5; ++i) {
        char chunk[17];
        std::snprintf(chunk, sizeof chunk, "%016llx", static_cast<unsigned long long>(m_random()));
        token += chunk;
    }
    return token.substr(0, 40);
}

std::string AccountStore::issueToken(std::int64_t accountId)
{
    std::string token = newToken();
    m_tokens[token] = accountId;
    return token;
}

std::string AccountStore::createGuest()
{
    const std::lock_guard lock(m_mutex);
    const std::int64_t id = m_nextId++;
    m_accounts[id] = Account{id, "guest", "", std::nullopt, std::nullopt};
    return issueToken(id);
}

std::string AccountStore::signIn(const Account &identity)
{
    const std::lock_guard lock(m_mutex);
    for (auto &[id, account] : m_accounts) {
        if (account.provider == identity.provider && account.subject == identity.subject) {
            account.fullName = identity.fullName ? identity.fullName : account.fullName;
            account.email = identity.email ? identity.email : account.email;
            return issueToken(id);
        }
    }
    const std::int64_t id = m_nextId++;
    Account account = identity;
    account.id = id;
    m_accounts[id] = account;
    return issueToken(id);
}

std::optional<Account> AccountStore::accountForToken(const std::string &token) const
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_tokens.find(token);
    if (it == m_tokens.end()) {
        return std::nullopt;
    }
    return m_accounts.at(it->second);
}

bool AccountStore::remove(const std::string &token)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_tokens.find(token);
    if (it == m_tokens.end()) {
        return false;
    }
    removeAccount(it->second);
    return true;
}

void AccountStore::removeAccount(std::int64_t accountId)
{
    m_accounts.erase(accountId);
    std::erase_if(m_tokens, [accountId](const auto &entry) { return entry.second == accountId; });
}

} // namespace ProcessingServer
