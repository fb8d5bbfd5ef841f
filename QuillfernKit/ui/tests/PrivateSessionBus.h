#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace TarnwickTest {

// A D-Bus daemon of the test's own, with no services to activate, and two
// connections to it: one for the code under test, one for the fake services.
// Stopped with the object.
class PrivateSessionBus
{
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    bool isConnected() const;
    QDBusConnection client() const;
    QDBusConnection services() const;

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_clientName;
    QString m_servicesName;
};

} // namespace TarnwickTest
