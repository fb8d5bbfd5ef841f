#pragma once

#include <QString>

namespace iOS_MediaPicker {

// The progress screen's numbers: "42%" (truncated; 0% for a progress that is
// not a finite number, as when a server announces 0 bytes and sends more)
// and "3.52MB".
class DownloadProgressFormat
{
public:
    static QString percent(double progress);
    static QString megabytes(double size);
};

} // namespace iOS_MediaPicker
