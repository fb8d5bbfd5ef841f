#include "FilePathManager_QF.h"

#include "WorkingFolder.h"

namespace QuillfernKit {

QString FilePathManager_QF::getFileURL(const QString &fileName) const
{
    return WorkingFolder::fileLocation(temporaryDirectoryName, fileName);
}

void FilePathManager_QF::clearTemporaryDirectory() const
{
    WorkingFolder::clear(temporaryDirectoryName);
}

void FilePathManager_QF::createDirectory(const QString &path) const
{
    WorkingFolder::createDirectory(path);
}

void FilePathManager_QF::removeFile(const QString &path) const
{
    WorkingFolder::removeFile(path);
}

} // namespace QuillfernKit
