#include "NetworkClient.h"

#include "AudioUploadModel.h"
#include "ServerSettings.h"
#include "URLConfig.h"

#include <ApplicationEnd.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <QThread>
#include <QTimer>

namespace QuillfernKit {

namespace {

QByteArray verb(HttpMethod method)
{
    switch (method) {
    case HttpMethod::GET:
        return "GET";
    case HttpMethod::POST:
        return "POST";
    case HttpMethod::PUT:
        return "PUT";
    case HttpMethod::PATCH:
        return "PATCH";
    case HttpMethod::DELETE:
        return "DELETE";
    }
    return "GET";
}

QString queryText(const QJsonValue &value)
{
    if (value.isBool()) {
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    }
    if (value.isDouble()) {
        const double number = value.toDouble();
        const qint64 whole = value.toInteger();
        return number == static_cast<double>(whole) ? QString::number(whole)
                                                    : AudioUploadModel::formatDouble(number);
    }
    return value.toString();
}

// Form encoding: every character outside the unreserved set is escaped, so
// "+", "&" and "=" inside a value reach the server as themselves.
QUrl withQuery(QUrl url, const QJsonObject &parameters)
{
    if (parameters.isEmpty()) {
        return url;
    }
    QStringList items;
    for (auto it = parameters.begin(); it != parameters.end(); ++it) {
        items.append(QString::fromLatin1(QUrl::toPercentEncoding(it.key()) + '=' +
                                         QUrl::toPercentEncoding(queryText(it.value()))));
    }
    url.setQuery(items.join(QLatin1Char('&')), QUrl::StrictMode);
    return url;
}

QNetworkRequest makeRequest(const QUrl &url, const HttpHeaders &headers)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(ServerSettings::transferTimeoutMs());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    // The server's cookies never ride along: the empty "Cookie" header stays empty.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    for (const auto &[name, value] : headers) {
        // A null value would remove the header; an empty one is sent empty.
        request.setRawHeader(name, value.isNull() ? QByteArray("") : value);
    }
    return request;
}

NetworkResult<QByteArray> resultOf(QNetworkReply *reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        return NetworkError::transport(reply->error(), reply->errorString());
    }
    const int code = status.toInt();
    if (code < 200 || code > 299) {
        return NetworkError::status(code);
    }
    if (reply->error() != QNetworkReply::NoError) {
        return NetworkError::transport(reply->error(), reply->errorString());
    }
    return reply->readAll();
}

} // namespace

QNetworkAccessManager &NetworkClient::sharedAccessManager()
{
    static QNetworkAccessManager *manager = [] {
        auto *made = new QNetworkAccessManager;
        TarnwickPlatform::ApplicationEnd::deleteThere(made);
        return made;
    }();
    return *manager;
}

HttpHeaders NetworkClient::tokenHeaders(const QString &token)
{
    return {{"Authorization", "Token " + token.toUtf8()}, {"Cookie", ""}};
}

void NetworkClient::handleFailure(const NetworkError &error)
{
    ConsoleLog::line(QStringLiteral("NetworkClient Error: ") + error.localizedDescription);
}

void NetworkClient::requestData(const QUrl &url, HttpMethod method,
                                const std::optional<QJsonObject> &parameters,
                                Completion<QByteArray> completion, const HttpHeaders &headers)
{
    if (QThread::currentThread() == m_context->thread()) {
        send(url, method, parameters, headers, std::move(completion));
        return;
    }
    // Runs on the main thread, and not at all once the client is gone.
    QMetaObject::invokeMethod(m_context.get(),
                              [this, url, method, parameters, headers, completion] {
                                  send(url, method, parameters, headers, completion);
                              });
}

void NetworkClient::send(const QUrl &url, HttpMethod method,
                         const std::optional<QJsonObject> &parameters, const HttpHeaders &headers,
                         Completion<QByteArray> completion)
{
    if (!URLConfig::allowsCredentials(url)) {
        m_lastRequest = nullptr;
        QTimer::singleShot(0, m_context.get(),
                           [completion] { completion(NetworkError::refusedAddress()); });
        return;
    }
    const bool inQuery = method == HttpMethod::GET;
    QNetworkRequest request =
        makeRequest(inQuery && parameters ? withQuery(url, *parameters) : url, headers);
    QByteArray body;
    if (parameters && !inQuery) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        body = QJsonDocument(*parameters).toJson(QJsonDocument::Compact);
    }
    QNetworkAccessManager &manager = sharedAccessManager();
    QNetworkReply *reply =
        inQuery ? manager.get(request) : manager.sendCustomRequest(request, verb(method), body);
    m_lastRequest = reply;
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    QObject::connect(reply, &QNetworkReply::finished, m_context.get(),
                     [reply, completion] { completion(resultOf(reply)); });
}

} // namespace QuillfernKit
