#include "MediaMimeTypes.h"

#include "FileInfoVerifier.h"

#include <QMimeDatabase>

namespace Tarnwick {

QStringList MediaMimeTypes::forExtensions(const QStringList &extensions)
{
    const QMimeDatabase database;
    QStringList types;
    for (const QString &extension : extensions) {
        const QList<QMimeType> matches =
            database.mimeTypesForFileName(QStringLiteral("file.") + extension);
        for (const QMimeType &type : matches) {
            if (!type.inherits(QStringLiteral("text/plain")) && !types.contains(type.name())) {
                types.append(type.name());
            }
        }
    }
    return types;
}

QStringList MediaMimeTypes::acceptedExtensions()
{
    return QuillfernKit::FileInfoVerifier().downloadFormats();
}

} // namespace Tarnwick
