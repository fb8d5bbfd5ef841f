#pragma once

#include "ConfigurationModel.h"

#include <QString>
#include <QUrl>

namespace iOS_MediaPicker {

// The checks of the download-from-URL entry: an http(s) address with a host
// and no space, whose last-dot extension is among the supported formats.
class URLEntryValidator
{
public:
    static bool isValidURL(const QString &text);
    static bool isSupportedFileType(const QUrl &url, const ConfigurationModel &configuration);
    // The error line's text for the typed address, or an empty text when the
    // download may start.
    static QString check(const QString &text, const ConfigurationModel &configuration);

private:
    static QUrl parsed(const QString &text);
};

} // namespace iOS_MediaPicker
