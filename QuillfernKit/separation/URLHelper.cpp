#include "URLHelper.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace QuillfernKit {

void URLHelper::openURL(const QString &text)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [text] { openURLIfPossible(text); }, Qt::QueuedConnection);
}

bool URLHelper::openURLIfPossible(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid() || url.isRelative()) {
        return false;
    }
    QDesktopServices::openUrl(url);
    return true;
}

} // namespace QuillfernKit
