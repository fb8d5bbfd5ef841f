#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

namespace QuillfernKit {

// Reply of every login: the account's server token.
struct LoginResponse
{
    QString key;

    static std::optional<LoginResponse> fromJson(const QJsonValue &value, QString *error = nullptr);
};

} // namespace QuillfernKit
