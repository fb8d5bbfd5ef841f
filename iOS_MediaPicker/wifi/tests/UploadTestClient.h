#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace iOS_MediaPicker::Test {

struct HttpReply
{
    int status = 0;
    QByteArray head; // status line and headers
    QByteArray body;

    QByteArray header(const QByteArray &name, int index = 0) const;
};

// Plain-socket HTTP/1.1 requests to the upload server on the loopback, with
// Digest credentials computed the way a browser does. Blocking, with a
// deadline on every read.
class UploadTestClient
{
public:
    UploadTestClient(uint16_t port, QString sourceAddress = QStringLiteral("127.0.0.1"));

    // The raw bytes of one request: the reply once the server closed.
    HttpReply send(const QByteArray &request) const;
    // Sends the request's first bytes, then drops the connection.
    void sendAndDrop(const QByteArray &request, qsizetype bytes) const;
    // True when nothing listens on the port any more.
    bool portClosed() const;

    // A fresh nonce from an unauthenticated request.
    QByteArray newNonce() const;
    QByteArray authorization(const QByteArray &method, const QByteArray &uri, const QByteArray &pin,
                             const QByteArray &nonce, int nonceCount,
                             const QByteArray &algorithm = "SHA-256") const;
    QByteArray get(const QByteArray &uri, const QByteArray &authorization = {},
                   const QByteArray &host = {}) const;
    QByteArray upload(const QByteArray &authorization, const QByteArray &fileName,
                      const QByteArray &content, const QByteArray &extraHeaders = {}) const;
    QByteArray hostHeader() const;

    static QByteArray multipartBody(const QByteArray &fileName, const QByteArray &content);

private:
    int connectSocket() const;

    const uint16_t m_port;
    const QString m_sourceAddress;
};

} // namespace iOS_MediaPicker::Test
