#include "GoogleProfileImage.h"

#include <QRegularExpression>
#include <QUrl>

namespace TarnwickPlatform {

QString GoogleProfileImage::withDimension(const QString &pictureUrl, int dimension)
{
    QUrl url(pictureUrl);
    if (!url.isValid() || url.isRelative()) {
        return pictureUrl;
    }
    const QString size = QStringLiteral("s%1-c").arg(dimension);
    QString path = url.path();
    static const QRegularExpression sizeSuffix(QStringLiteral("=[^/=]*$"));
    const QRegularExpressionMatch match = sizeSuffix.match(path);
    if (match.hasMatch()) {
        path.replace(match.capturedStart(), match.capturedLength(), QLatin1Char('=') + size);
    } else {
        path += QLatin1Char('=') + size;
    }
    url.setPath(path);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace TarnwickPlatform
