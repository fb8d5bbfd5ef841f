#include "RemoteConfigClient.h"

#include "ApplicationEnd.h"
#include "HostedServices.h"
#include "PlatformLog.h"
#include "RemoteConfigStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTimer>
#include <QUrlQuery>

#include <cmath>

namespace TarnwickPlatform {

namespace {

constexpr int fetchTimeoutMs = 30000;
constexpr double defaultUpdateRetrySeconds = 5;
// Longer than the service holds a poll that has nothing to tell.
constexpr double defaultUpdateTimeoutSeconds = 60;

int settingMs(const char *key, double fallbackSeconds)
{
    bool ok = false;
    const double seconds = QSettings().value(QString::fromLatin1(key)).toDouble(&ok);
    return static_cast<int>(std::lround((ok && seconds >= 0 ? seconds : fallbackSeconds) * 1000));
}

int statusOf(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// The version of an answer {"version": int, ...}, if it has one.
std::optional<qint64> versionOf(const QJsonObject &object)
{
    const QJsonValue version = object.value(QStringLiteral("version"));
    const double number = version.toDouble(std::nan(""));
    if (!version.isDouble() || number != std::trunc(number) || std::abs(number) > 9.0e15) {
        return std::nullopt;
    }
    return static_cast<qint64>(number);
}

std::optional<QJsonObject> jsonObjectOf(QNetworkReply *reply)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    return document.object();
}

QString failureOf(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError) {
        return reply->errorString();
    }
    return QStringLiteral("unexpected answer (HTTP %1)").arg(statusOf(reply));
}

QSet<QString> changedKeys(const QVariantMap &before, const QVariantMap &after)
{
    QSet<QString> keys;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value()) {
            keys.insert(it.key());
        }
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key())) {
            keys.insert(it.key());
        }
    }
    return keys;
}

} // namespace

RemoteConfigClient &RemoteConfigClient::shared()
{
    static auto *instance = [] {
        auto *made = new RemoteConfigClient(&QDateTime::currentDateTimeUtc);
        ApplicationEnd::deleteThere(made);
        return made;
    }();
    return *instance;
}

RemoteConfigClient::RemoteConfigClient(Clock clock, QObject *parent)
    : QObject(parent), m_clock(std::move(clock)), m_network(new QNetworkAccessManager(this)),
      m_activated(RemoteConfigStore().activatedValues())
{
}

void RemoteConfigClient::setMinimumFetchInterval(std::chrono::seconds interval)
{
    m_minimumFetchInterval = interval;
}

void RemoteConfigClient::setDefaults(const QVariantMap &defaults)
{
    m_defaults = defaults;
}

void RemoteConfigClient::addOnConfigUpdateListener(UpdateListener listener)
{
    m_listeners.push_back(std::move(listener));
}

RemoteConfigValue RemoteConfigClient::configValue(const QString &key) const
{
    const auto activated = m_activated.constFind(key);
    if (activated != m_activated.cend()) {
        return RemoteConfigValue(*activated);
    }
    return RemoteConfigValue(m_defaults.value(key));
}

bool RemoteConfigClient::isThrottled() const
{
    const auto last = RemoteConfigStore().lastFetchTime();
    const QDateTime now = m_clock();
    // A time in the future cannot be trusted, so it has expired.
    return last && *last <= now && last->secsTo(now) < m_minimumFetchInterval.count();
}

void RemoteConfigClient::fetch(FetchCompletion completion)
{
    if (isThrottled()) {
        QTimer::singleShot(0, this, [this, completion] {
            completion(RemoteConfigFetchStatus::Success, std::nullopt);
            startPollingOnce();
        });
        return;
    }
    fetchNow([this, completion](RemoteConfigFetchStatus status,
                                const std::optional<RemoteConfigError> &error) {
        completion(status, error);
        startPollingOnce();
    });
}

void RemoteConfigClient::fetchNow(FetchCompletion completion)
{
    const auto url = HostedServices::endpoint(QStringLiteral("/v1/config"));
    if (!url) {
        QTimer::singleShot(0, this, [completion] {
            completion(RemoteConfigFetchStatus::Failure,
                       RemoteConfigError{QStringLiteral("no hosted-services address")});
        });
        return;
    }
    QNetworkRequest request(*url);
    request.setTransferTimeout(fetchTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, completion] { fetchEnded(reply, completion); });
}

void RemoteConfigClient::fetchEnded(QNetworkReply *reply, const FetchCompletion &completion)
{
    reply->deleteLater();
    const auto answer = reply->error() == QNetworkReply::NoError && statusOf(reply) == 200
                            ? jsonObjectOf(reply)
                            : std::nullopt;
    const auto version = answer ? versionOf(*answer) : std::nullopt;
    const QJsonValue values = answer ? answer->value(QStringLiteral("values")) : QJsonValue();
    if (!version || !values.isObject()) {
        const QString message = failureOf(reply);
        qCWarning(lcPlatform).noquote() << "Remote configuration: the fetch failed:" << message;
        completion(RemoteConfigFetchStatus::Failure, RemoteConfigError{message});
        return;
    }
    RemoteConfigStore().saveFetch(m_clock(), *version, values.toObject().toVariantMap());
    completion(RemoteConfigFetchStatus::Success, std::nullopt);
}

void RemoteConfigClient::activate(ActivateCompletion completion)
{
    const QVariantMap fetched = RemoteConfigStore().fetchedValues();
    const bool changed = fetched != m_activated;
    m_activated = fetched;
    RemoteConfigStore().saveActivated(fetched);
    QTimer::singleShot(0, this, [completion, changed] { completion(changed, std::nullopt); });
}

void RemoteConfigClient::startPollingOnce()
{
    if (m_pollingStarted || m_listeners.empty() || !HostedServices::baseURL()) {
        return;
    }
    m_pollingStarted = true;
    poll();
}

void RemoteConfigClient::poll()
{
    auto url = HostedServices::endpoint(QStringLiteral("/v1/config/updates"));
    if (!url) {
        return;
    }
    url->setQuery(QUrlQuery{
        {QStringLiteral("after"), QString::number(RemoteConfigStore().fetchedVersion())}});
    QNetworkRequest request(*url);
    request.setTransferTimeout(settingMs(updateTimeoutSecondsKey, defaultUpdateTimeoutSeconds));
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { pollEnded(reply); });
}

void RemoteConfigClient::pollEnded(QNetworkReply *reply)
{
    reply->deleteLater();
    const int status = statusOf(reply);
    if (reply->error() == QNetworkReply::NoError && status == 204) {
        poll();
        return;
    }
    const auto answer = reply->error() == QNetworkReply::NoError && status == 200
                            ? jsonObjectOf(reply)
                            : std::nullopt;
    const auto version = answer ? versionOf(*answer) : std::nullopt;
    if (!version) {
        pollFailed(failureOf(reply));
    } else if (*version > RemoteConfigStore().fetchedVersion()) {
        fetchAnnounced(*version);
    } else {
        poll();
    }
}

void RemoteConfigClient::fetchAnnounced(qint64 version)
{
    const QVariantMap before = RemoteConfigStore().fetchedValues();
    fetchNow([this, version, before](RemoteConfigFetchStatus status,
                                     const std::optional<RemoteConfigError> &error) {
        if (status != RemoteConfigFetchStatus::Success) {
            pollFailed(error ? error->message : QStringLiteral("the fetch failed"));
            return;
        }
        RemoteConfigStore store;
        tellListeners(RemoteConfigUpdate{std::max(version, store.fetchedVersion()),
                                         changedKeys(before, store.fetchedValues())},
                      std::nullopt);
        poll();
    });
}

void RemoteConfigClient::pollFailed(const QString &message)
{
    qCWarning(lcPlatform).noquote()
        << "Remote configuration: waiting for updates failed:" << message;
    tellListeners(std::nullopt, RemoteConfigError{message});
    QTimer::singleShot(settingMs(updateRetrySecondsKey, defaultUpdateRetrySeconds), this,
                       [this] { poll(); });
}

void RemoteConfigClient::tellListeners(const std::optional<RemoteConfigUpdate> &update,
                                       const std::optional<RemoteConfigError> &error)
{
    for (const UpdateListener &listener : m_listeners) {
        listener(update, error);
    }
}

} // namespace TarnwickPlatform
