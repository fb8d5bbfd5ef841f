#include "ProfileModel.h"

#include "JsonReader.h"

namespace QuillfernKit {

QJsonObject ProfileModel::toJson() const
{
    QJsonObject json;
    if (id) {
        json.insert(QStringLiteral("id"), *id);
    }
    if (fullName) {
        json.insert(QStringLiteral("full_name"), *fullName);
    }
    if (email) {
        json.insert(QStringLiteral("email"), *email);
    }
    return json;
}

std::optional<ProfileModel> ProfileModel::fromJson(const QJsonValue &value, QString *error)
{
    JsonReader reader(value);
    ProfileModel profile;
    profile.id = reader.optionalInt64(QStringLiteral("id"));
    profile.fullName = reader.optionalString(QStringLiteral("full_name"));
    profile.email = reader.optionalString(QStringLiteral("email"));
    if (!reader.finish(error)) {
        return std::nullopt;
    }
    return profile;
}

} // namespace QuillfernKit
