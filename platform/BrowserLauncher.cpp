#include "BrowserLauncher.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>

namespace TarnwickPlatform {

BrowserLauncher systemBrowser()
{
    return [](const QUrl &url) {
        // Command-line programs run without a GUI application object, which
        // QDesktopServices needs; the desktop's opener serves them instead.
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            return QProcess::startDetached(QStringLiteral("xdg-open"),
                                           {url.toString(QUrl::FullyEncoded)});
        }
        return QDesktopServices::openUrl(url);
    };
}

} // namespace TarnwickPlatform
