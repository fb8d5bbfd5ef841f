#pragma once

#include <functional>

#include <QUrl>

namespace TarnwickPlatform {

// Opens an address in the user's browser; false when nothing could open it.
using BrowserLauncher = std::function<bool(const QUrl &url)>;

// The desktop's default browser: QDesktopServices::openUrl, or xdg-open in a
// program without a GUI application object.
BrowserLauncher systemBrowser();

} // namespace TarnwickPlatform
