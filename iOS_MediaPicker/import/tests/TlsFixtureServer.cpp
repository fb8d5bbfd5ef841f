#include "TlsFixtureServer.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslSocket>

#include <stdexcept>

namespace {

QByteArray readAll(const std::filesystem::path &path)
{
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return file.readAll();
}

} // namespace

TlsFixtureServer::TlsFixtureServer(const std::filesystem::path &folder)
{
    const auto key = folder / "key.pem";
    const auto certificate = folder / "certificate.pem";
    QProcess openssl;
    openssl.setStandardInputFile(QProcess::nullDevice());
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                   "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                   QString::fromStdString(key.string()), "-out",
                   QString::fromStdString(certificate.string())});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
        throw std::runtime_error("openssl failed: " + openssl.readAllStandardError().toStdString());
    }
    m_certificate = QSslCertificate(readAll(certificate));
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(m_certificate);
    configuration.setPrivateKey(QSslKey(readAll(key), QSsl::Rsa));
    m_server.setSslConfiguration(configuration);
    QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] {
        while (auto *socket = qobject_cast<QSslSocket *>(m_server.nextPendingConnection())) {
            serve(socket);
        }
    });
    if (!m_server.listen(QHostAddress::LocalHost, 0)) {
        throw std::runtime_error("cannot listen: " + m_server.errorString().toStdString());
    }
}

void TlsFixtureServer::answer(const QString &path, const QByteArray &rawResponse)
{
    m_answers.insert(path, rawResponse);
}

void TlsFixtureServer::serve(QSslSocket *socket)
{
    QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
        const QByteArray request = socket->peek(socket->bytesAvailable());
        if (!request.contains("\r\n\r\n")) {
            return;
        }
        socket->readAll();
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        socket->write(m_answers.value(path, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n"
                                            "Connection: close\r\n\r\n"));
        socket->disconnectFromHost();
    });
}
