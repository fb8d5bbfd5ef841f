#pragma once

#include <functional>

#include <QUrl>

namespace TarnwickPlatform {

// Opens an address in the user's browser; false when nothing could open it.
using BrowserLauncher = std::function<bool(const QUrl &url)>;

// The desktop's default browser: QDesktopServices::openUrl, else xdg-open (for
// programs without a GUI application object or on the offscreen platform).
BrowserLauncher systemBrowser();

} // namespace TarnwickPlatform
