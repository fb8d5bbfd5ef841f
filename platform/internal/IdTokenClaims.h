#pragma once

#include <optional>

#include <QJsonObject>
#include <QString>

namespace TarnwickPlatform {

// The claims of a JSON Web Token's payload, read without checking the
// signature: the program only shows them; the processing server verifies
// the token itself.
class IdTokenClaims
{
public:
    // Absent when the token is not three dot-separated parts or the payload
    // is not a base64url-encoded JSON object.
    static std::optional<QJsonObject> decode(const QString &token);
    // A text claim, absent when missing, empty or not a text.
    static std::optional<QString> text(const QJsonObject &claims, const QString &name);
};

} // namespace TarnwickPlatform
