#include "FilePathManager.h"

namespace QuillfernKit {

FilePathManager::FilePathManager() : WorkingFiles(QStringLiteral("V3_TEMP_FILES")) {}

QString FilePathManager::getFileURL(const QString &fileName, const QString &fileExtension) const
{
    return getFileURL(fileName + QLatin1Char('.') + fileExtension);
}

} // namespace QuillfernKit
