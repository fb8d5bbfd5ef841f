#include "HttpSink.h"

#include <QTcpSocket>

#include <stdexcept>

namespace TarnwickTest {

HttpSink::HttpSink(Keep keep, QObject *parent) : QObject(parent), m_keep(keep)
{
    if (!m_server.listen(QHostAddress::LocalHost, 0)) {
        throw std::runtime_error("the HTTP sink cannot listen on 127.0.0.1");
    }
    connect(&m_server, &QTcpServer::newConnection, this, &HttpSink::accept);
}

void HttpSink::setReply(int status, const QByteArray &body)
{
    m_replyStatus = status;
    m_replyBody = body;
}

void HttpSink::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void HttpSink::read(QTcpSocket *socket)
{
    while (socket->bytesAvailable() > 0) {
        if (m_expected < 0) {
            m_pending += socket->readAll();
            const qsizetype end = m_pending.indexOf("\r\n\r\n");
            if (end < 0) {
                continue;
            }
            m_head = m_pending.left(end + 4);
            m_body.clear();
            m_bodyBytes = 0;
            m_expected = 0;
            for (const QByteArray &line : m_head.split('\n')) {
                if (line.toLower().startsWith("content-length:")) {
                    m_expected = line.mid(15).trimmed().toLongLong();
                }
            }
            const QByteArray rest = m_pending.mid(end + 4);
            m_pending.clear();
            m_bodyBytes = rest.size();
            if (m_keep == Keep::Everything) {
                m_body = rest;
            }
        } else {
            const QByteArray chunk = socket->read(1 << 20);
            m_bodyBytes += chunk.size();
            if (m_keep == Keep::Everything) {
                m_body += chunk;
            }
        }
        if (m_expected >= 0 && m_bodyBytes >= m_expected) {
            answer(socket);
        }
    }
}

void HttpSink::answer(QTcpSocket *socket)
{
    m_expected = -1;
    ++m_requests;
    m_heads.append(m_head);
    socket->write("HTTP/1.1 " + QByteArray::number(m_replyStatus) +
                  " Sink\r\nContent-Type: application/json\r\nContent-Length: " +
                  QByteArray::number(m_replyBody.size()) + "\r\n\r\n" + m_replyBody);
    Q_EMIT requestReceived();
}

} // namespace TarnwickTest
