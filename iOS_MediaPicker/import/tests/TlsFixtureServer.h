#pragma once

#include <QByteArray>
#include <QHash>
#include <QSslCertificate>
#include <QSslServer>
#include <QString>

#include <filesystem>

// A small https server on 127.0.0.1 for the download tests, with a
// certificate made by openssl for this run only. Each path answers with a
// fixed raw HTTP response. Runs on the thread that made it.
class TlsFixtureServer
{
public:
    // Makes the key and certificate in folder; throws when openssl fails.
    explicit TlsFixtureServer(const std::filesystem::path &folder);

    void answer(const QString &path, const QByteArray &rawResponse);
    quint16 port() const { return m_server.serverPort(); }
    const QSslCertificate &certificate() const { return m_certificate; }

private:
    void serve(QSslSocket *socket);

    QSslServer m_server;
    QSslCertificate m_certificate;
    QHash<QString, QByteArray> m_answers;
};
