#include "ServerReport.h"

#include "UserDefaultsManager.h"

namespace QuillfernKit {

std::optional<HttpHeaders> ServerReport::tokenHeaders()
{
    const std::optional<QString> token = UserDefaultsManager::authorizationToken();
    if (!token || token->isEmpty()) {
        return std::nullopt;
    }
    return NetworkClient::tokenHeaders(*token);
}

} // namespace QuillfernKit
