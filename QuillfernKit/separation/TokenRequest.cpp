#include "TokenRequest.h"

#include "NetworkClient.h"
#include "URLConfig.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace QuillfernKit {

std::optional<QNetworkRequest> TokenRequest::build(const QUrl &url, const QString &token,
                                                   int transferTimeoutMs)
{
    if (!URLConfig::allowsCredentials(url)) {
        return std::nullopt;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(transferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    for (const auto &[name, value] : NetworkClient::tokenHeaders(token)) {
        request.setRawHeader(name, value.isNull() ? QByteArray("") : value);
    }
    return request;
}

QString TokenRequest::replyDescription(const QNetworkReply *reply)
{
    const QNetworkRequest request = reply->request();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QString method =
        reply->operation() == QNetworkAccessManager::PostOperation ? "POST" : "GET";
    return QStringLiteral("%1 %2: status %3, %4")
        .arg(method, request.url().path(),
             status.isValid() ? QString::number(status.toInt()) : QStringLiteral("none"),
             reply->errorString());
}

} // namespace QuillfernKit
