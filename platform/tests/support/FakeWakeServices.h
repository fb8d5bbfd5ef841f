#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace TarnwickPlatformTest {

// The desktop portal's Inhibit on a test's bus: each Inhibit gets a request
// object of its own, which the caller ends with Close.
class FakeInhibitPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")

public:
    struct Call
    {
        uint flags;
        QVariantMap options;
    };

    // Serves org.freedesktop.portal.Desktop on the connection.
    explicit FakeInhibitPortal(QDBusConnection connection);
    ~FakeInhibitPortal() override;

    const QList<Call> &inhibits() const { return m_inhibits; }
    int closes() const { return m_closes; }
    // Inhibits not yet closed.
    int held() const { return static_cast<int>(m_inhibits.size()) - m_closes; }
    void countClose() { ++m_closes; }

public Q_SLOTS:
    QDBusObjectPath Inhibit(const QString &window, uint flags, const QVariantMap &options);

private:
    QDBusConnection m_connection;
    QList<Call> m_inhibits;
    int m_closes = 0;
    std::vector<std::unique_ptr<QObject>> m_requests;
};

// One portal request as the portal's caller ends it.
class FakePortalRequest : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    explicit FakePortalRequest(FakeInhibitPortal &portal) : m_portal(portal) {}

public Q_SLOTS:
    void Close() { m_portal.countClose(); }

private:
    FakeInhibitPortal &m_portal;
};

// org.freedesktop.ScreenSaver's Inhibit and UnInhibit on a test's bus.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    explicit FakeScreenSaver(QDBusConnection connection);
    ~FakeScreenSaver() override;

    const QList<uint> &inhibited() const { return m_inhibited; }
    const QList<uint> &released() const { return m_released; }
    int held() const { return static_cast<int>(m_inhibited.size() - m_released.size()); }
    const QString &lastApplication() const { return m_application; }

public Q_SLOTS:
    uint Inhibit(const QString &application, const QString &reason);
    void UnInhibit(uint cookie);

private:
    QDBusConnection m_connection;
    QList<uint> m_inhibited;
    QList<uint> m_released;
    QString m_application;
    uint m_nextCookie = 41;
};

} // namespace TarnwickPlatformTest
