#pragma once

#include <QDateTime>
#include <QVariantMap>

#include <optional>

namespace TarnwickPlatform {

// What the remote-configuration client keeps between runs, in the program's
// settings ("RemoteConfig" group): the last successful fetch's time, version
// and values, and the values last activated. Each write is on disk when it
// returns.
class RemoteConfigStore
{
public:
    std::optional<QDateTime> lastFetchTime() const;
    // The version of the last successful fetch, 0 before any.
    qint64 fetchedVersion() const;
    QVariantMap fetchedValues() const;
    QVariantMap activatedValues() const;

    void saveFetch(const QDateTime &time, qint64 version, const QVariantMap &values);
    void saveActivated(const QVariantMap &values);
};

} // namespace TarnwickPlatform
