#include "ScreenHelper.h"

#include "DisplayWake.h"
#include "SeparationLog.h"
#include "WorkingFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace QuillfernKit {

namespace {

void setDisplayAwake(bool awake)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [awake] { TarnwickPlatform::DisplayWake::instance().setAwake(awake); },
        Qt::QueuedConnection);
}

} // namespace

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

void ScreenHelper::disableIdleTimer()
{
    setDisplayAwake(true);
}

void ScreenHelper::enableIdleTimer()
{
    setDisplayAwake(false);
}

} // namespace QuillfernKit
