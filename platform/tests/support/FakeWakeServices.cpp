#include "FakeWakeServices.h"

namespace TarnwickPlatformTest {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");

} // namespace

FakeInhibitPortal::FakeInhibitPortal(QDBusConnection connection)
    : m_connection(std::move(connection))
{
    m_connection.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                                QDBusConnection::ExportAllSlots);
    m_connection.registerService(portalService);
}

FakeInhibitPortal::~FakeInhibitPortal()
{
    m_connection.unregisterService(portalService);
    m_connection.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    for (qsizetype i = 0; i < m_inhibits.size(); ++i) {
        m_connection.unregisterObject(
            QStringLiteral("/org/freedesktop/portal/desktop/request/1/wake%1").arg(i));
    }
}

QDBusObjectPath FakeInhibitPortal::Inhibit(const QString &, uint flags, const QVariantMap &options)
{
    const QString path =
        QStringLiteral("/org/freedesktop/portal/desktop/request/1/wake%1").arg(m_inhibits.size());
    m_inhibits.append({flags, options});
    m_requests.push_back(std::make_unique<FakePortalRequest>(*this));
    m_connection.registerObject(path, m_requests.back().get(), QDBusConnection::ExportAllSlots);
    return QDBusObjectPath(path);
}

FakeScreenSaver::FakeScreenSaver(QDBusConnection connection) : m_connection(std::move(connection))
{
    m_connection.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), this,
                                QDBusConnection::ExportAllSlots);
    m_connection.registerService(screenSaverService);
}

FakeScreenSaver::~FakeScreenSaver()
{
    m_connection.unregisterService(screenSaverService);
    m_connection.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
}

uint FakeScreenSaver::Inhibit(const QString &application, const QString &)
{
    m_application = application;
    m_inhibited.append(++m_nextCookie);
    return m_nextCookie;
}

void FakeScreenSaver::UnInhibit(uint cookie)
{
    m_released.append(cookie);
}

} // namespace TarnwickPlatformTest
