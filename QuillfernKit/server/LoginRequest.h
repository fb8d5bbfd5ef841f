#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace QuillfernKit {

// Body of the Google and Apple logins.
struct LoginRequest
{
    QString accessToken;
    QString idToken;
    std::optional<QString> guestAuthToken;
    std::optional<QString> bundleId;

    // Absent optionals are left out, never written as null.
    QJsonObject toJson() const;
};

} // namespace QuillfernKit
