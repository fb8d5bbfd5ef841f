#include "SignInLinkOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QTimer>

namespace QuillfernKit {

QUrl SignInLinkOpener::openableAddress(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        return {};
    }
    return url;
}

void SignInLinkOpener::openURL(const QString &text)
{
    const QUrl url = openableAddress(text);
    if (url.isEmpty()) {
        return;
    }
    QTimer::singleShot(0, QCoreApplication::instance(), [url] { QDesktopServices::openUrl(url); });
}

} // namespace QuillfernKit
