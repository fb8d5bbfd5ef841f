#include "ProcessingServerProcess.h"

#include <httplib.h>

#include <QJsonDocument>

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

namespace TarnwickTest {

ProcessingServerProcess::ProcessingServerProcess(const QStringList &arguments)
    : m_arguments(arguments)
{
}

ProcessingServerProcess::~ProcessingServerProcess()
{
    stop();
}

QString ProcessingServerProcess::executable()
{
    return QStringLiteral(TARNWICK_PROCESSING_SERVER_EXECUTABLE);
}

QString ProcessingServerProcess::clientSecret()
{
    return QStringLiteral(TARNWICK_DEFAULT_CLIENT_SECRET);
}

void ProcessingServerProcess::start()
{
    QStringList arguments{QStringLiteral("--host"),   QStringLiteral("127.0.0.1"),
                          QStringLiteral("--port"),   QStringLiteral("0"),
                          QStringLiteral("--secret"), clientSecret()};
    arguments += m_arguments;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The server goes with the test, even when the test is killed.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start(executable(), arguments);
    if (!m_process.waitForStarted(5000)) {
        throw std::runtime_error("the stand-in server did not start: " +
                                 m_process.errorString().toStdString());
    }
    while (!m_process.canReadLine() && m_process.waitForReadyRead(5000)) {
    }
    bool ok = false;
    m_port = static_cast<quint16>(m_process.readLine().trimmed().toUInt(&ok));
    if (!ok || m_port == 0) {
        stop();
        throw std::runtime_error("the stand-in server printed no port");
    }
}

void ProcessingServerProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning) {
        return;
    }
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QUrl ProcessingServerProcess::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

QByteArray ProcessingServerProcess::control(const QByteArray &method, const QString &path,
                                            const QByteArray &body) const
{
    httplib::Client client("127.0.0.1", m_port);
    const std::string target = "/__control/" + path.toStdString();
    const std::string content = body.toStdString();
    httplib::Result result = method == "GET"   ? client.Get(target)
                             : method == "PUT" ? client.Put(target, content, "application/json")
                                               : client.Delete(target);
    if (!result || result->status != 200) {
        throw std::runtime_error("the stand-in server's control endpoint failed on " + target);
    }
    return QByteArray::fromStdString(result->body);
}

void ProcessingServerProcess::setFault(const QString &endpoint, const FaultSettings &fault)
{
    const QJsonObject json{{"status", fault.status},    {"malformed", fault.malformed},
                           {"delay_ms", fault.delayMs}, {"drop", fault.drop},
                           {"times", fault.times},      {"empty", fault.empty}};
    control("PUT", QStringLiteral("faults/") + endpoint,
            QJsonDocument(json).toJson(QJsonDocument::Compact));
}

void ProcessingServerProcess::clearFaults()
{
    control("DELETE", QStringLiteral("faults"));
}

QJsonArray ProcessingServerProcess::requests() const
{
    return QJsonDocument::fromJson(control("GET", QStringLiteral("requests"))).array();
}

QJsonArray ProcessingServerProcess::requestsTo(const QString &endpoint) const
{
    QJsonArray matching;
    for (const QJsonValue &entry : requests()) {
        if (entry.toObject().value(QStringLiteral("endpoint")).toString() == endpoint) {
            matching.append(entry);
        }
    }
    return matching;
}

void ProcessingServerProcess::clearRequests()
{
    control("DELETE", QStringLiteral("requests"));
}

qint64 ProcessingServerProcess::setRemoteConfig(const QJsonObject &values)
{
    const QJsonObject body{{"values", values}};
    const QByteArray answer = control("PUT", QStringLiteral("remote-config"),
                                      QJsonDocument(body).toJson(QJsonDocument::Compact));
    return QJsonDocument::fromJson(answer).object().value("version").toInteger();
}

QJsonObject ProcessingServerProcess::database() const
{
    return QJsonDocument::fromJson(control("GET", QStringLiteral("database"))).object();
}

} // namespace TarnwickTest
