#include "RealtimeDatabaseClient.h"

#include "ApplicationEnd.h"
#include "HostedReply.h"
#include "HostedServices.h"
#include "PlatformLog.h"
#include "PlatformSettings.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>

#include <algorithm>

namespace TarnwickPlatform {

namespace {

QNetworkRequest writeRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(RealtimeDatabaseClient::transferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    // Neither cookies nor remembered credentials go with a record.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    return request;
}

bool isUnset()
{
    return PlatformSettings::lookUp(QSettings(), HostedServices::realtimeDatabaseURLVariable,
                                    HostedServices::realtimeDatabaseURLKey)
        .isEmpty();
}

// A node that is empty, or names the current or the parent folder, would
// not be one level of its own.
bool isPlainNode(const QString &node)
{
    return !node.isEmpty() && node != QLatin1String(".") && node != QLatin1String("..");
}

} // namespace

RealtimeDatabaseClient &RealtimeDatabaseClient::shared()
{
    static auto *instance = [] {
        auto *made = new RealtimeDatabaseClient;
        ApplicationEnd::deleteThere(made);
        return made;
    }();
    return *instance;
}

RealtimeDatabaseClient::RealtimeDatabaseClient(QObject *parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this))
{
}

const std::optional<QUrl> &RealtimeDatabaseClient::address()
{
    if (!m_address) {
        // HostedServices says itself when it refuses an address.
        m_address = HostedServices::realtimeDatabaseURL();
        if (!*m_address && isUnset()) {
            qCInfo(lcPlatform) << "Realtime database: no address configured; feedback records "
                                  "are not sent";
        }
    }
    return *m_address;
}

QUrl RealtimeDatabaseClient::valueURL(const QUrl &address, const QStringList &reference)
{
    QString path = address.path(QUrl::FullyEncoded);
    while (path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    for (const QString &node : reference) {
        path += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(node));
    }
    QUrl url = address.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    url.setPath(path + QStringLiteral(".json"), QUrl::TolerantMode);
    return url;
}

void RealtimeDatabaseClient::setValue(const QStringList &reference, const QJsonObject &value,
                                      Completion completion)
{
    const auto &database = address();
    if (!database || reference.isEmpty() ||
        !std::all_of(reference.cbegin(), reference.cend(), isPlainNode)) {
        if (completion) {
            completion(false);
        }
        return;
    }
    QNetworkReply *reply = m_network->put(writeRequest(valueURL(*database, reference)),
                                          QJsonDocument(value).toJson(QJsonDocument::Compact));
    ++m_inFlight;
    connect(reply, &QNetworkReply::finished, this, [this, reply, completion] {
        reply->deleteLater();
        --m_inFlight;
        const bool written = HostedReply::succeeded(reply);
        if (!written) {
            // The address holds the device's identifier: only the status is told.
            qCWarning(lcPlatform).noquote()
                << QStringLiteral("Realtime database: a record was not written (HTTP status %1, "
                                  "network error %2)")
                       .arg(HostedReply::status(reply))
                       .arg(int(reply->error()));
        }
        if (completion) {
            completion(written);
        }
    });
}

} // namespace TarnwickPlatform
