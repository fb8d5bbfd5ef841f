#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace TarnwickTest {

// Runs the stand-in processing server on 127.0.0.1 at a free port for one
// test and stops it again. Faults and the request journal are reached through
// the server's control endpoint, so a test can change them between requests.
class ProcessingServerProcess
{
public:
    struct FaultSettings
    {
        int status = 0;
        bool malformed = false;
        int delayMs = 0;
        bool drop = false;
        int times = -1;
        // No body: the given status, else the endpoint's own.
        bool empty = false;
    };

    // Extra command-line arguments, e.g. {"--fault", "profile:status=500"}.
    explicit ProcessingServerProcess(const QStringList &arguments = {});
    ~ProcessingServerProcess();
    ProcessingServerProcess(const ProcessingServerProcess &) = delete;
    ProcessingServerProcess &operator=(const ProcessingServerProcess &) = delete;

    // Throws std::runtime_error when the server does not come up.
    void start();
    void stop();

    quint16 port() const { return m_port; }
    QUrl baseUrl() const;
    static QString clientSecret();
    static QString executable();

    void setFault(const QString &endpoint, const FaultSettings &fault);
    void clearFaults();
    // Every request the endpoints received, oldest first (see the journal).
    QJsonArray requests() const;
    // The journal entries of one endpoint.
    QJsonArray requestsTo(const QString &endpoint) const;
    void clearRequests();
    // Replaces the served remote configuration's values; its new version.
    qint64 setRemoteConfig(const QJsonObject &values);
    // The realtime database's tree of records.
    QJsonObject database() const;

private:
    QByteArray control(const QByteArray &method, const QString &path,
                       const QByteArray &body = {}) const;

    QStringList m_arguments;
    QProcess m_process;
    quint16 m_port = 0;
};

} // namespace TarnwickTest
