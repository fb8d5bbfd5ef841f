#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace QuillfernKit {

// The sign-in provider of a stored sign-in. JSON form: one member named after
// the case whose value is an empty object, e.g. {"GOOGLE":{}}.
enum class AuthProviderType { APPLE, GOOGLE };

QJsonObject authProviderTypeToJson(AuthProviderType type);
// Absent (with *error set when given) unless exactly one member names a case
// and its value is an object.
std::optional<AuthProviderType> authProviderTypeFromJson(const QJsonValue &value,
                                                         QString *error = nullptr);

} // namespace QuillfernKit
