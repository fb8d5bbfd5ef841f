#include "FakeDesktopPortal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>

#include <fcntl.h>

namespace TarnwickTest {

QDBusObjectPath FakeDesktopPortal::OpenFile(const QString &parentWindow,
                                            const QDBusUnixFileDescriptor &fd,
                                            const QVariantMap &options)
{
    const int descriptor = fd.fileDescriptor();
    m_calls.append({parentWindow,
                    QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(descriptor)),
                    fcntl(descriptor, F_GETFL) & O_ACCMODE, options});
    if (m_answer == Answer::Refuse) {
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotAllowed"),
                       QStringLiteral("not allowed here"));
        return {};
    }
    const QDBusObjectPath handle(QStringLiteral("/org/freedesktop/portal/desktop/request/1/t"));
    if (m_answer == Answer::RequestThenCancel) {
        QDBusMessage response = QDBusMessage::createSignal(
            handle.path(), QStringLiteral("org.freedesktop.portal.Request"),
            QStringLiteral("Response"));
        response << 1u << QVariantMap();
        connection().send(response);
    }
    return handle;
}

} // namespace TarnwickTest
