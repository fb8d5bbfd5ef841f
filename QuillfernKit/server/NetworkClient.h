#pragma once

#include "ConsoleLog.h"
#include "NetworkResult.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace QuillfernKit {

enum class HttpMethod { GET, POST, PUT, PATCH, DELETE };

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// Sends requests to the processing server through the program's one
// QNetworkAccessManager (main thread). GET parameters go into the query,
// other methods send them as a JSON body. A status outside 200 to 299 is a
// failure whose body is not decoded. Completions run on the main thread,
// exactly once per sent request, unless the client is destroyed first: its
// pending completions are then dropped. Requests to an address that would
// expose credentials (not https, not loopback) fail without being sent.
// Create and destroy a client on the main thread; requests may start on any.
class NetworkClient
{
public:
    template <class T> using Completion = std::function<void(NetworkResult<T>)>;

    static QNetworkAccessManager &sharedAccessManager();
    // "Authorization: Token <token>", then an empty "Cookie".
    static HttpHeaders tokenHeaders(const QString &token);

    // T is a record with a static fromJson(const QJsonValue &, QString *).
    // Every failure is reported with a "NetworkClient Error: " line.
    template <class T>
    void request(const QUrl &url, HttpMethod method, const std::optional<QJsonObject> &parameters,
                 Completion<T> completion, const HttpHeaders &headers = {});

    // The record T read from a reply's body; nullopt, with the reason, when
    // the body is empty, not JSON or not such a record.
    template <class T> static std::optional<T> decode(const QByteArray &body, QString *reason);

    // The same request without decoding or reporting: the caller gets the
    // body of a successful reply.
    void requestData(const QUrl &url, HttpMethod method,
                     const std::optional<QJsonObject> &parameters,
                     Completion<QByteArray> completion, const HttpHeaders &headers = {});

    // The request most recently sent; a new one replaces it without
    // cancelling it.
    QNetworkReply *lastRequest() const { return m_lastRequest; }

private:
    static void handleFailure(const NetworkError &error);
    void send(const QUrl &url, HttpMethod method, const std::optional<QJsonObject> &parameters,
              const HttpHeaders &headers, Completion<QByteArray> completion);

    // Context of every completion: gone with the client, and the
    // completions with it.
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
    QPointer<QNetworkReply> m_lastRequest;
};

template <class T>
void NetworkClient::request(const QUrl &url, HttpMethod method,
                            const std::optional<QJsonObject> &parameters, Completion<T> completion,
                            const HttpHeaders &headers)
{
    requestData(
        url, method, parameters,
        [completion](NetworkResult<QByteArray> raw) {
            if (!raw.isSuccess()) {
                handleFailure(raw.error());
                completion(raw.error());
                return;
            }
            QString reason;
            std::optional<T> value = decode<T>(raw.value(), &reason);
            if (!value) {
                const NetworkError error = NetworkError::decoding(reason);
                handleFailure(error);
                completion(error);
                return;
            }
            completion(std::move(*value));
        },
        headers);
}

template <class T> std::optional<T> NetworkClient::decode(const QByteArray &body, QString *reason)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    *reason = body.isEmpty() ? QStringLiteral("the reply has no body") : parseError.errorString();
    if (parseError.error != QJsonParseError::NoError) {
        return std::nullopt;
    }
    const QJsonValue root = document.isObject() ? QJsonValue(document.object()) : document.array();
    return T::fromJson(root, reason);
}

} // namespace QuillfernKit
