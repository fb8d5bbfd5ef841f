#include "FilePathManager.h"

#include "WorkingFolder.h"

namespace QuillfernKit {

QString FilePathManager::getFileURL(const QString &fileName) const
{
    return WorkingFolder::fileLocation(temporaryDirectoryName, fileName);
}

QString FilePathManager::getFileURL(const QString &fileName, const QString &fileExtension) const
{
    return getFileURL(fileName + QLatin1Char('.') + fileExtension);
}

void FilePathManager::clearTemporaryDirectory() const
{
    WorkingFolder::clear(temporaryDirectoryName);
}

void FilePathManager::createDirectory(const QString &path) const
{
    WorkingFolder::createDirectory(path);
}

void FilePathManager::removeFile(const QString &path) const
{
    WorkingFolder::removeFile(path);
}

} // namespace QuillfernKit
