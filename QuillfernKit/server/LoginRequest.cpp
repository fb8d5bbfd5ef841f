#include "LoginRequest.h"

namespace QuillfernKit {

QJsonObject LoginRequest::toJson() const
{
    QJsonObject json{{QStringLiteral("access_token"), accessToken},
                     {QStringLiteral("id_token"), idToken}};
    if (guestAuthToken) {
        json.insert(QStringLiteral("guest_auth_token"), *guestAuthToken);
    }
    if (bundleId) {
        json.insert(QStringLiteral("bundle_id"), *bundleId);
    }
    return json;
}

} // namespace QuillfernKit
