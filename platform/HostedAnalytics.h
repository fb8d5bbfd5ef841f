#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

class QNetworkAccessManager;

namespace TarnwickPlatform {

// The hosted analytics service's client: each event is one
// "POST /v1/events" with {"name", "params"}, carrying exactly what the
// caller gives. Requests are fire-and-forget on the main thread; the answer
// is not read beyond its status.
class HostedAnalytics : public QObject
{
    Q_OBJECT

public:
    static HostedAnalytics &shared();

    explicit HostedAnalytics(QObject *parent = nullptr);

    // Sends nothing when no hosted-services address is configured.
    void logEvent(const QString &name, const QVariantMap &parameters);

    // Events sent and not yet answered.
    int requestsInFlight() const { return m_inFlight; }

Q_SIGNALS:
    // One per event sent: whether the service took it (a 2xx answer).
    void requestFinished(bool succeeded);

private:
    QNetworkAccessManager *m_network;
    int m_inFlight = 0;
};

} // namespace TarnwickPlatform
