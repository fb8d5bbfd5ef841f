#pragma once

#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace TarnwickTest {

// The desktop portal's OpenURI.OpenFile as a test sees it: records each call
// (the file behind the descriptor, how it was opened, the options) and
// answers as told.
class FakeDesktopPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.OpenURI")

public:
    enum class Answer { Request, RequestThenCancel, Refuse };

    struct Call
    {
        QString parentWindow;
        QString openedPath;
        int accessMode = -1;
        QVariantMap options;
    };

    explicit FakeDesktopPortal(Answer answer) : m_answer(answer) {}

    const QList<Call> &calls() const { return m_calls; }

public Q_SLOTS:
    QDBusObjectPath OpenFile(const QString &parentWindow, const QDBusUnixFileDescriptor &fd,
                             const QVariantMap &options);

Q_SIGNALS:
    void Response(uint response, const QVariantMap &results);

private:
    Answer m_answer;
    QList<Call> m_calls;
};

} // namespace TarnwickTest
