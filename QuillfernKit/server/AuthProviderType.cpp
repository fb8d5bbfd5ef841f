#include "AuthProviderType.h"

namespace QuillfernKit {

namespace {

const QString appleName = QStringLiteral("APPLE");
const QString googleName = QStringLiteral("GOOGLE");

std::optional<AuthProviderType> failWith(const QString &reason, QString *error)
{
    if (error) {
        *error = reason;
    }
    return std::nullopt;
}

} // namespace

QJsonObject authProviderTypeToJson(AuthProviderType type)
{
    return QJsonObject{{type == AuthProviderType::APPLE ? appleName : googleName, QJsonObject()}};
}

std::optional<AuthProviderType> authProviderTypeFromJson(const QJsonValue &value, QString *error)
{
    if (!value.isObject()) {
        return failWith(QStringLiteral("expected a JSON object"), error);
    }
    const QJsonObject object = value.toObject();
    const bool apple = object.contains(appleName);
    const bool google = object.contains(googleName);
    if (apple == google) {
        return failWith(QStringLiteral("Invalid number of keys found, expected one."), error);
    }
    const QString name = apple ? appleName : googleName;
    if (!object.value(name).isObject()) {
        return failWith(QStringLiteral("member \"%1\" is not an object").arg(name), error);
    }
    return apple ? AuthProviderType::APPLE : AuthProviderType::GOOGLE;
}

} // namespace QuillfernKit
