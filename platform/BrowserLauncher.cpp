#include "BrowserLauncher.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>

namespace TarnwickPlatform {

BrowserLauncher systemBrowser()
{
    return [](const QUrl &url) {
        // QDesktopServices needs a GUI application object and a platform
        // that opens addresses (the offscreen one does not); the desktop's
        // opener serves the other cases.
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) &&
            QDesktopServices::openUrl(url)) {
            return true;
        }
        return QProcess::startDetached(QStringLiteral("xdg-open"),
                                       {url.toString(QUrl::FullyEncoded)});
    };
}

} // namespace TarnwickPlatform
