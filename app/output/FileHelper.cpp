#include "FileHelper.h"

#include "MediaHeader.h"

#include <QFile>

#include <cmath>
#include <sys/stat.h>

namespace Tarnwick {

namespace {

const QString notAvailable = QStringLiteral("N/A");

// 2^63: every double below it converts to a 64-bit integer.
constexpr double largestSeconds = 9223372036854775808.0;

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString FileHelper::durationText(const QUrl &url) const
{
    const QString path = url.toLocalFile();
    if (!regularFileSize(path)) {
        return notAvailable;
    }
    const auto header = QuillfernKit::MediaHeader::read(QFile::encodeName(path).toStdString());
    if (!header || !header->durationMilliseconds()) {
        return notAvailable;
    }
    return durationText(*header->durationMilliseconds() / 1000.0);
}

QString FileHelper::fileSizeText(const QUrl &url) const
{
    return sizeText(regularFileSize(url.toLocalFile()));
}

QString FileHelper::durationText(std::optional<double> seconds)
{
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds >= largestSeconds) {
        return notAvailable;
    }
    const auto whole = static_cast<qint64>(std::trunc(*seconds));
    return twoDigits(whole / 3600) + QLatin1Char(':') + twoDigits(whole % 3600 / 60) +
           QLatin1Char(':') + twoDigits(whole % 60);
}

QString FileHelper::sizeText(std::optional<qint64> bytes)
{
    if (!bytes || *bytes <= 0) {
        return notAvailable;
    }
    return QString::number(double(*bytes) / 1048576.0, 'f', 2) + QStringLiteral("MB");
}

std::optional<qint64> FileHelper::regularFileSize(const QString &path)
{
    struct stat status
    {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0 ||
        !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return qint64(status.st_size);
}

} // namespace Tarnwick
