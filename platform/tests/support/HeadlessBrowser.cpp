#include "HeadlessBrowser.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace TarnwickPlatformTest {

HeadlessBrowser::HeadlessBrowser(QObject *parent) : QObject(parent) {}

TarnwickPlatform::BrowserLauncher HeadlessBrowser::launcher()
{
    return [this](const QUrl &url) {
        if (m_failsToOpen) {
            return false;
        }
        m_opened.append(url);
        open(url);
        return true;
    };
}

void HeadlessBrowser::open(const QUrl &url)
{
    m_visited.append(url);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_network.get(request);
    connect(reply, &QNetworkReply::redirected, this,
            [this](const QUrl &target) { m_visited.append(target); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        m_lastStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        m_lastBody = reply->readAll();
        ++m_loadedPages;
    });
}

} // namespace TarnwickPlatformTest
