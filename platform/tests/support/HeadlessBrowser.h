#pragma once

#include "BrowserLauncher.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

namespace TarnwickPlatformTest {

// Stands in for the user's browser: opens the sign-in address with HTTP and
// follows every redirect (to the fake provider, then to the program's
// loopback listener), as a browser does when the user agrees at once.
class HeadlessBrowser : public QObject
{
    Q_OBJECT

public:
    explicit HeadlessBrowser(QObject *parent = nullptr);

    // The launcher to give a provider; it reports failure while
    // setFailsToOpen(true) is in force.
    TarnwickPlatform::BrowserLauncher launcher();
    void setFailsToOpen(bool fails) { m_failsToOpen = fails; }

    // Every address opened or redirected to, in order.
    QList<QUrl> visited() const { return m_visited; }
    QList<QUrl> opened() const { return m_opened; }
    // Pages that finished loading, and the last one's status and body.
    int loadedPages() const { return m_loadedPages; }
    int lastStatus() const { return m_lastStatus; }
    QByteArray lastBody() const { return m_lastBody; }

    // Loads an address as the user would by typing it in.
    void open(const QUrl &url);

private:
    QNetworkAccessManager m_network;
    bool m_failsToOpen = false;
    QList<QUrl> m_opened;
    QList<QUrl> m_visited;
    int m_loadedPages = 0;
    int m_lastStatus = 0;
    QByteArray m_lastBody;
};

} // namespace TarnwickPlatformTest
