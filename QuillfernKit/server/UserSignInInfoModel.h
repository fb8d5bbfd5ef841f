#pragma once

#include "AuthProviderType.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace QuillfernKit {

// What the last Google or Apple sign-in yielded; kept on this machine only.
// Its JSON members are the field names.
struct UserSignInInfoModel
{
    std::optional<QString> userName;
    std::optional<QString> accessToken;
    std::optional<QString> idToken;
    std::optional<QString> email;
    std::optional<QString> userProfileIconUrl;
    AuthProviderType authProviderType = AuthProviderType::GOOGLE;

    QJsonObject toJson() const;
    static std::optional<UserSignInInfoModel> fromJson(const QJsonValue &value,
                                                       QString *error = nullptr);

    friend bool operator==(const UserSignInInfoModel &, const UserSignInInfoModel &) = default;
};

} // namespace QuillfernKit
