#pragma once

#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QStringList>

namespace TarnwickTest {

// The file manager's ShowItems as a test sees it: each call's URIs and
// startup id, answered with success.
class FakeFileManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    struct Call
    {
        QStringList uris;
        QString startupId;
    };

    const QList<Call> &calls() const { return m_calls; }

public Q_SLOTS:
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        m_calls.append({uris, startupId});
    }

private:
    QList<Call> m_calls;
};

} // namespace TarnwickTest
