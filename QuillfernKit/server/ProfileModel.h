#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace QuillfernKit {

// The user's profile as the server returns it and as it is cached.
// Two profiles are equal when their ids are.
struct ProfileModel
{
    std::optional<qint64> id;
    std::optional<QString> fullName;
    std::optional<QString> email;

    QJsonObject toJson() const;
    static std::optional<ProfileModel> fromJson(const QJsonValue &value, QString *error = nullptr);

    friend bool operator==(const ProfileModel &a, const ProfileModel &b) { return a.id == b.id; }
};

} // namespace QuillfernKit
