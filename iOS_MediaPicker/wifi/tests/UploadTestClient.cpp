#include "UploadTestClient.h"

#include "DigestAuthenticator.h"

#include <QList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace iOS_MediaPicker::Test {

namespace {

constexpr auto boundary = "----tarnwick-test-boundary";

sockaddr_in loopback(const QString &address, uint16_t port)
{
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_port = htons(port);
    inet_pton(AF_INET, address.toLatin1().constData(), &socketAddress.sin_addr);
    return socketAddress;
}

void sendAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, static_cast<size_t>(size), MSG_NOSIGNAL);
        if (sent <= 0) {
            return; // the server may close early on purpose
        }
        data += sent;
        size -= sent;
    }
}

} // namespace

QByteArray HttpReply::header(const QByteArray &name, int index) const
{
    int seen = 0;
    for (const QByteArray &line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower() &&
            seen++ == index) {
            return line.mid(colon + 1).trimmed();
        }
    }
    return {};
}

UploadTestClient::UploadTestClient(uint16_t port, QString sourceAddress)
    : m_port(port), m_sourceAddress(std::move(sourceAddress))
{
}

int UploadTestClient::connectSocket() const
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval timeout{15, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    const sockaddr_in source = loopback(m_sourceAddress, 0);
    const sockaddr_in target = loopback(QStringLiteral("127.0.0.1"), m_port);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&source), sizeof source) != 0 ||
        ::connect(fd, reinterpret_cast<const sockaddr *>(&target), sizeof target) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

HttpReply UploadTestClient::send(const QByteArray &request) const
{
    const int fd = connectSocket();
    if (fd < 0) {
        throw std::runtime_error("cannot connect to the upload server");
    }
    sendAll(fd, request.constData(), request.size());
    QByteArray raw;
    char buffer[65536];
    for (ssize_t got; (got = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) {
        raw.append(buffer, got);
    }
    ::close(fd);
    HttpReply reply;
    const qsizetype end = raw.indexOf("\r\n\r\n");
    reply.head = raw.left(end);
    reply.body = end < 0 ? QByteArray() : raw.mid(end + 4);
    const QList<QByteArray> statusLine = reply.head.left(reply.head.indexOf('\r')).split(' ');
    reply.status = statusLine.size() > 1 ? statusLine.at(1).toInt() : 0;
    return reply;
}

void UploadTestClient::sendAndDrop(const QByteArray &request, qsizetype bytes) const
{
    const int fd = connectSocket();
    if (fd < 0) {
        throw std::runtime_error("cannot connect to the upload server");
    }
    sendAll(fd, request.constData(), bytes);
    ::close(fd);
}

bool UploadTestClient::portClosed() const
{
    const int fd = connectSocket();
    if (fd >= 0) {
        ::close(fd);
    }
    return fd < 0;
}

QByteArray UploadTestClient::hostHeader() const
{
    return "127.0.0.1:" + QByteArray::number(m_port);
}

QByteArray UploadTestClient::get(const QByteArray &uri, const QByteArray &authorization,
                                 const QByteArray &host) const
{
    QByteArray request = "GET " + uri +
                         " HTTP/1.1\r\nHost: " + (host.isEmpty() ? hostHeader() : host) +
                         "\r\nConnection: close\r\n";
    if (!authorization.isEmpty()) {
        request += "Authorization: " + authorization + "\r\n";
    }
    return request + "\r\n";
}

QByteArray UploadTestClient::multipartBody(const QByteArray &fileName, const QByteArray &content)
{
    return QByteArray("--") + boundary +
           "\r\nContent-Disposition: form-data; name=\"files\"; filename=\"" + fileName +
           "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + content + "\r\n--" + boundary +
           "--\r\n";
}

QByteArray UploadTestClient::upload(const QByteArray &authorization, const QByteArray &fileName,
                                    const QByteArray &content, const QByteArray &extraHeaders) const
{
    const QByteArray body = multipartBody(fileName, content);
    QByteArray request =
        "POST /upload HTTP/1.1\r\nHost: " + hostHeader() +
        "\r\nConnection: close\r\nContent-Type: multipart/form-data; boundary=" + boundary +
        "\r\n" + extraHeaders;
    if (!extraHeaders.contains("Content-Length")) {
        request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    }
    if (!authorization.isEmpty()) {
        request += "Authorization: " + authorization + "\r\n";
    }
    return request + "\r\n" + body;
}

QByteArray UploadTestClient::newNonce() const
{
    const HttpReply reply = send(get("/"));
    return DigestAuthenticator::parameters(reply.header("WWW-Authenticate")).value("nonce");
}

QByteArray UploadTestClient::authorization(const QByteArray &method, const QByteArray &uri,
                                           const QByteArray &pin, const QByteArray &nonce,
                                           int nonceCount, const QByteArray &algorithm) const
{
    const QByteArray realm = "Tarnwick upload";
    const QByteArray nc = QByteArray::number(nonceCount, 16).rightJustified(8, '0');
    const QByteArray cnonce = "0a4f113b";
    const auto kind = algorithm == "MD5" ? DigestAuthenticator::Algorithm::Md5
                                         : DigestAuthenticator::Algorithm::Sha256;
    const QByteArray response =
        DigestAuthenticator::response(kind, "phone", realm, pin, method, uri, nonce, nc, cnonce);
    return "Digest username=\"phone\", realm=\"" + realm + "\", nonce=\"" + nonce + "\", uri=\"" +
           uri + "\", algorithm=" + algorithm + ", qop=auth, nc=" + nc + ", cnonce=\"" + cnonce +
           "\", response=\"" + response + "\"";
}

} // namespace iOS_MediaPicker::Test
