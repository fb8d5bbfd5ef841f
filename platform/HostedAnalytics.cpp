#include "HostedAnalytics.h"

#include "ApplicationEnd.h"

#include "HostedReply.h"
#include "HostedServices.h"
#include "PlatformLog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace TarnwickPlatform {

namespace {

constexpr int eventTimeoutMs = 30000;

} // namespace

HostedAnalytics &HostedAnalytics::shared()
{
    static auto *instance = [] {
        auto *made = new HostedAnalytics;
        ApplicationEnd::deleteThere(made);
        return made;
    }();
    return *instance;
}

HostedAnalytics::HostedAnalytics(QObject *parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this))
{
}

void HostedAnalytics::logEvent(const QString &name, const QVariantMap &parameters)
{
    const auto url = HostedServices::endpoint(QStringLiteral("/v1/events"));
    if (!url) {
        return;
    }
    QNetworkRequest request(*url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(eventTimeoutMs);
    const QJsonObject body{{QStringLiteral("name"), name},
                           {QStringLiteral("params"), QJsonObject::fromVariantMap(parameters)}};
    QNetworkReply *reply =
        m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    ++m_inFlight;
    connect(reply, &QNetworkReply::finished, this, [this, reply, name] {
        reply->deleteLater();
        --m_inFlight;
        const bool succeeded = HostedReply::succeeded(reply);
        if (!succeeded) {
            qCWarning(lcPlatform).noquote() << "Hosted analytics: the event" << name
                                            << "was not taken:" << reply->errorString();
        }
        Q_EMIT requestFinished(succeeded);
    });
}

} // namespace TarnwickPlatform
