#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace TarnwickPlatform {

// Keeps the display from dimming or going to sleep while the program asks
// it to. Through the desktop portal's Inhibit ("idle") when there is one,
// else through org.freedesktop.ScreenSaver, else not at all (said once in
// the log). Calls are not counted: the last setAwake() wins. The bus calls
// run asynchronously, at most one at a time; the object catches up with the
// last wish when each reply arrives. A hold still taken when the program
// ends goes with its bus connection. Main thread only.
class DisplayWake : public QObject
{
    Q_OBJECT

public:
    // The program's one instance, on the session bus.
    static DisplayWake &instance();

    explicit DisplayWake(const QDBusConnection &connection, QObject *parent = nullptr);

    // The bus to use from now on; only while nothing is held or in flight.
    void setConnection(const QDBusConnection &connection);

    void setAwake(bool awake);
    bool isAwake() const { return m_wanted; }
    // A desktop service currently holds the display awake for us.
    bool isHeld() const { return m_portalRequest.has_value() || m_screenSaverCookie.has_value(); }
    // No bus call is in flight and the hold matches the last wish (or no
    // service could give it).
    bool isSettled() const;

Q_SIGNALS:
    void settled();

private:
    using ReplyHandler = std::function<void(const QDBusMessage &reply)>;

    void reconcile();
    void holdWithPortal();
    void holdWithScreenSaver();
    void release();
    void call(const QDBusMessage &message, ReplyHandler handler);
    void reportNoService(const QString &detail);

    QDBusConnection m_connection;
    bool m_wanted = false;
    bool m_busy = false;
    // The last hold attempt found no service; cleared by the next release wish.
    bool m_unavailable = false;
    bool m_toldUnavailable = false;
    std::optional<QString> m_portalRequest;
    std::optional<uint> m_screenSaverCookie;
};

} // namespace TarnwickPlatform
