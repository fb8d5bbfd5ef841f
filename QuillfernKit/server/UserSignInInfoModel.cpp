#include "UserSignInInfoModel.h"

#include "JsonReader.h"

namespace QuillfernKit {

namespace {

void insertPresent(QJsonObject &json, const char *key, const std::optional<QString> &value)
{
    if (value) {
        json.insert(QLatin1String(key), *value);
    }
}

} // namespace

QJsonObject UserSignInInfoModel::toJson() const
{
    QJsonObject json;
    insertPresent(json, "userName", userName);
    insertPresent(json, "accessToken", accessToken);
    insertPresent(json, "idToken", idToken);
    insertPresent(json, "email", email);
    insertPresent(json, "userProfileIconUrl", userProfileIconUrl);
    json.insert(QStringLiteral("authProviderType"), authProviderTypeToJson(authProviderType));
    return json;
}

std::optional<UserSignInInfoModel> UserSignInInfoModel::fromJson(const QJsonValue &value,
                                                                 QString *error)
{
    JsonReader reader(value);
    UserSignInInfoModel info;
    info.userName = reader.optionalString(QStringLiteral("userName"));
    info.accessToken = reader.optionalString(QStringLiteral("accessToken"));
    info.idToken = reader.optionalString(QStringLiteral("idToken"));
    info.email = reader.optionalString(QStringLiteral("email"));
    info.userProfileIconUrl = reader.optionalString(QStringLiteral("userProfileIconUrl"));
    const QJsonValue provider = reader.requiredValue(QStringLiteral("authProviderType"));
    if (reader.ok()) {
        QString reason;
        const auto type = authProviderTypeFromJson(provider, &reason);
        if (type) {
            info.authProviderType = *type;
        } else {
            reader.fail(reason);
        }
    }
    if (!reader.finish(error)) {
        return std::nullopt;
    }
    return info;
}

} // namespace QuillfernKit
