#include "PrivateSessionBus.h"

#include <QFile>
#include <QUuid>

namespace TarnwickTest {

namespace {

// A session bus that anyone may use, without the system's service files.
constexpr char busConfiguration[] = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

} // namespace

PrivateSessionBus::PrivateSessionBus()
{
    const QString configPath = m_folder.filePath(QStringLiteral("bus.conf"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly) ||
        config.write(QString::fromLatin1(busConfiguration).arg(m_folder.path()).toUtf8()) < 0) {
        return;
    }
    config.close();
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + configPath, QStringLiteral("--nofork"),
                    QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    while (m_daemon.state() != QProcess::NotRunning && !m_daemon.canReadLine()) {
        m_daemon.waitForReadyRead(10000);
    }
    const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (address.isEmpty()) {
        return;
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_clientName = QStringLiteral("client-") + id;
    m_servicesName = QStringLiteral("services-") + id;
    QDBusConnection::connectToBus(address, m_clientName);
    QDBusConnection::connectToBus(address, m_servicesName);
}

PrivateSessionBus::~PrivateSessionBus()
{
    QDBusConnection::disconnectFromBus(m_clientName);
    QDBusConnection::disconnectFromBus(m_servicesName);
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(5000)) {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
}

bool PrivateSessionBus::isConnected() const
{
    return client().isConnected() && services().isConnected();
}

QDBusConnection PrivateSessionBus::client() const
{
    return QDBusConnection(m_clientName);
}

QDBusConnection PrivateSessionBus::services() const
{
    return QDBusConnection(m_servicesName);
}

} // namespace TarnwickTest
