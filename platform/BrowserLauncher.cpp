#include "BrowserLauncher.h"

#include <QDesktopServices>

namespace TarnwickPlatform {

BrowserLauncher systemBrowser()
{
    return [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

} // namespace TarnwickPlatform
