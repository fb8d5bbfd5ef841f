#include "DisplayWake.h"

#include "PlatformLog.h"

#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <utility>

namespace TarnwickPlatform {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalInhibit = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString portalRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
// The portal's Inhibit flag for "the session going idle".
constexpr uint inhibitIdle = 8;
const QString reason = QStringLiteral("A job is running");

} // namespace

DisplayWake &DisplayWake::instance()
{
    static DisplayWake wake(QDBusConnection::sessionBus());
    return wake;
}

DisplayWake::DisplayWake(const QDBusConnection &connection, QObject *parent)
    : QObject(parent), m_connection(connection)
{
}

void DisplayWake::setConnection(const QDBusConnection &connection)
{
    m_connection = connection;
}

void DisplayWake::setAwake(bool awake)
{
    m_wanted = awake;
    if (!awake) {
        m_unavailable = false;
    }
    reconcile();
}

bool DisplayWake::isSettled() const
{
    return !m_busy && (isHeld() == m_wanted || (m_wanted && m_unavailable));
}

void DisplayWake::reconcile()
{
    if (m_busy) {
        return;
    }
    if (m_wanted && !isHeld() && !m_unavailable) {
        holdWithPortal();
    } else if (!m_wanted && isHeld()) {
        release();
    } else {
        Q_EMIT settled();
    }
}

void DisplayWake::holdWithPortal()
{
    QDBusMessage inhibit = QDBusMessage::createMethodCall(portalService, portalPath, portalInhibit,
                                                          QStringLiteral("Inhibit"));
    inhibit << QString() << inhibitIdle << QVariantMap{{QStringLiteral("reason"), reason}};
    call(inhibit, [this](const QDBusMessage &reply) {
        const QDBusPendingReply<QDBusObjectPath> handle(reply);
        if (handle.isError()) {
            qCDebug(lcPlatform).noquote()
                << "Display wake: no portal inhibit:" << handle.error().message();
            holdWithScreenSaver();
            return;
        }
        m_portalRequest = handle.value().path();
    });
}

void DisplayWake::holdWithScreenSaver()
{
    QDBusMessage inhibit = QDBusMessage::createMethodCall(
        screenSaverService, screenSaverPath, screenSaverService, QStringLiteral("Inhibit"));
    inhibit << QStringLiteral("tarnwick") << reason;
    call(inhibit, [this](const QDBusMessage &reply) {
        const QDBusPendingReply<uint> cookie(reply);
        if (cookie.isError()) {
            reportNoService(cookie.error().message());
            return;
        }
        m_screenSaverCookie = cookie.value();
    });
}

void DisplayWake::release()
{
    if (m_portalRequest) {
        const QString request = *std::exchange(m_portalRequest, std::nullopt);
        call(QDBusMessage::createMethodCall(portalService, request, portalRequest,
                                            QStringLiteral("Close")),
             [](const QDBusMessage &reply) {
                 if (reply.type() == QDBusMessage::ErrorMessage) {
                     qCWarning(lcPlatform).noquote()
                         << "Display wake: the portal did not end the inhibit:"
                         << reply.errorMessage();
                 }
             });
        return;
    }
    QDBusMessage unInhibit = QDBusMessage::createMethodCall(
        screenSaverService, screenSaverPath, screenSaverService, QStringLiteral("UnInhibit"));
    unInhibit << *std::exchange(m_screenSaverCookie, std::nullopt);
    call(unInhibit, [](const QDBusMessage &reply) {
        if (reply.type() == QDBusMessage::ErrorMessage) {
            qCWarning(lcPlatform).noquote()
                << "Display wake: the screen saver did not end the inhibit:"
                << reply.errorMessage();
        }
    });
}

void DisplayWake::call(const QDBusMessage &message, ReplyHandler handler)
{
    m_busy = true;
    auto *watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, handler = std::move(handler)] {
                watcher->deleteLater();
                m_busy = false;
                handler(watcher->reply());
                reconcile();
            });
}

void DisplayWake::reportNoService(const QString &detail)
{
    m_unavailable = true;
    if (!std::exchange(m_toldUnavailable, true)) {
        qCInfo(lcPlatform).noquote()
            << "Display wake: no portal or screen saver service; the display may sleep:" << detail;
    }
}

} // namespace TarnwickPlatform
