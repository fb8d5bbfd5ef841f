#pragma once

#include "RemoteConfigValue.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace TarnwickPlatform {

enum class RemoteConfigFetchStatus { Success, Failure };

struct RemoteConfigError
{
    QString message;
};

// A change the service announced and the client has fetched.
struct RemoteConfigUpdate
{
    qint64 version = 0;
    QSet<QString> updatedKeys;
};

// The hosted remote-configuration service's client. Reads answer the
// activated values, else the defaults. A fetch ("GET /v1/config") keeps the
// values it got apart until activate(); within the minimum fetch interval of
// the last successful fetch (kept between runs) it sends nothing and
// succeeds. Once the first fetch has ended, and while listeners are
// registered, the client long-polls "GET /v1/config/updates?after=N" for
// pushed changes: a newer version is fetched at once and told to the
// listeners; a failure is told to them as an error and the poll retried
// after "HostedServices/configUpdateRetrySeconds" (5 by default). Everything
// runs on the main thread, completions included.
class RemoteConfigClient : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;
    using FetchCompletion =
        std::function<void(RemoteConfigFetchStatus, const std::optional<RemoteConfigError> &)>;
    using ActivateCompletion =
        std::function<void(bool changed, const std::optional<RemoteConfigError> &)>;
    using UpdateListener = std::function<void(const std::optional<RemoteConfigUpdate> &,
                                              const std::optional<RemoteConfigError> &)>;

    static constexpr const char *updateRetrySecondsKey = "HostedServices/configUpdateRetrySeconds";
    static constexpr const char *updateTimeoutSecondsKey =
        "HostedServices/configUpdateTimeoutSeconds";

    static RemoteConfigClient &shared();

    explicit RemoteConfigClient(Clock clock = &QDateTime::currentDateTimeUtc,
                                QObject *parent = nullptr);

    void setMinimumFetchInterval(std::chrono::seconds interval);
    void setDefaults(const QVariantMap &defaults);
    // The listener stays for the client's life.
    void addOnConfigUpdateListener(UpdateListener listener);

    void fetch(FetchCompletion completion);
    // Makes the last fetched values the ones reads answer.
    void activate(ActivateCompletion completion);

    RemoteConfigValue configValue(const QString &key) const;

private:
    // Fetches even within the minimum interval.
    void fetchNow(FetchCompletion completion);
    void fetchEnded(QNetworkReply *reply, const FetchCompletion &completion);
    bool isThrottled() const;
    void startPollingOnce();
    void poll();
    void pollEnded(QNetworkReply *reply);
    void fetchAnnounced(qint64 version);
    void pollFailed(const QString &message);
    void tellListeners(const std::optional<RemoteConfigUpdate> &update,
                       const std::optional<RemoteConfigError> &error);

    Clock m_clock;
    QNetworkAccessManager *m_network;
    std::chrono::seconds m_minimumFetchInterval{0};
    QVariantMap m_defaults;
    QVariantMap m_activated;
    std::vector<UpdateListener> m_listeners;
    bool m_pollingStarted = false;
};

} // namespace TarnwickPlatform
