#include "ScreenHelper.h"

#include "SeparationLog.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QFileInfo>

namespace QuillfernKit {

QString ScreenHelper::createDirectory(const QString &path)
{
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        return path;
    }
    if (!QDir().mkpath(path)) {
        qCWarning(lcSeparation).noquote() << "Unable to create directory" << path;
    }
    return path;
}

QString ScreenHelper::getDirectoryURL(const QString &name)
{
    return createDirectory(WorkingFolder::libraryDirectory() + QLatin1Char('/') + name);
}

} // namespace QuillfernKit
