#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

namespace TarnwickTest {

// A minimal HTTP endpoint on 127.0.0.1 for upload tests and benchmarks: it
// reads one request at a time to its end (Content-Length), keeps the raw bytes
// when asked to (else only counts them), and answers 200 with a fixed body.
class HttpSink : public QObject
{
    Q_OBJECT

public:
    enum class Keep { Everything, CountOnly };

    explicit HttpSink(Keep keep, QObject *parent = nullptr);

    quint16 port() const { return m_server.serverPort(); }
    // Head and body of the last complete request (Keep::Everything), and
    // the heads of all of them in order.
    const QByteArray &head() const { return m_head; }
    const QByteArray &body() const { return m_body; }
    const QList<QByteArray> &heads() const { return m_heads; }
    qint64 bodyBytes() const { return m_bodyBytes; }
    int requestCount() const { return m_requests; }
    void setReply(int status, const QByteArray &body);

Q_SIGNALS:
    void requestReceived();

private:
    void accept();
    void read(QTcpSocket *socket);
    void answer(QTcpSocket *socket);

    Keep m_keep;
    QTcpServer m_server;
    QByteArray m_pending;
    QByteArray m_head;
    QList<QByteArray> m_heads;
    QByteArray m_body;
    qint64 m_expected = -1;
    qint64 m_bodyBytes = 0;
    int m_requests = 0;
    int m_replyStatus = 200;
    QByteArray m_replyBody = "{}";
};

} // namespace TarnwickTest
