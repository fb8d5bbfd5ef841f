#pragma once

#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace TarnwickPlatform {

// The realtime database of the hosted app services: sets the value of one
// node, reached from the root through child names, with a PUT of
// "<address>/<node>/<node>....json". Each name is sent as one percent-encoded
// path segment. The address comes from HostedServices on the first write and
// stays for the client's life; with none usable nothing is ever sent and the
// client says so once. Writes carry no credential and no cookie, follow only
// redirects to the same origin, and are not awaited: the caller may pass a
// completion to hear whether the database took the value. Main thread.
class RealtimeDatabaseClient : public QObject
{
    Q_OBJECT

public:
    using Completion = std::function<void(bool written)>;

    static constexpr int transferTimeoutMs = 30000;

    // Goes with the application object.
    static RealtimeDatabaseClient &shared();

    explicit RealtimeDatabaseClient(QObject *parent = nullptr);

    // Replaces the value at the node; completes with false at once, sending
    // nothing, when there is no address, no node, or a node that is empty,
    // "." or "..".
    void setValue(const QStringList &reference, const QJsonObject &value,
                  Completion completion = {});

    // The address a value at the reference goes to, under the given database address.
    static QUrl valueURL(const QUrl &address, const QStringList &reference);

    // Writes sent and not yet answered.
    int requestsInFlight() const { return m_inFlight; }

private:
    const std::optional<QUrl> &address();

    QNetworkAccessManager *m_network;
    std::optional<std::optional<QUrl>> m_address;
    int m_inFlight = 0;
};

} // namespace TarnwickPlatform
