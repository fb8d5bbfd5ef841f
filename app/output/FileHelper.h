#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace Tarnwick {

// The play time and size texts of a card. Only regular files (through their
// links) are opened; anything else reads "N/A". Numbers use a '.' decimal
// whatever the locale. Stateless: safe on any thread.
class FileHelper
{
public:
    // "HH:MM:SS", hours unbounded; "N/A" when the length is unknown.
    QString durationText(const QUrl &url) const;
    // Megabytes with two decimals and "MB"; "N/A" for an empty file or
    // anything that is not a regular file.
    QString fileSizeText(const QUrl &url) const;

    static QString durationText(std::optional<double> seconds);
    static QString sizeText(std::optional<qint64> bytes);
    // The size of a regular file through its links; absent for anything else.
    static std::optional<qint64> regularFileSize(const QString &path);
};

} // namespace Tarnwick
