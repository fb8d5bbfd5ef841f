#include "DemoFileInstaller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

namespace QuillfernKit {

namespace {

// QSaveFile writes into a temporary file beside the target and renames it
// over the target on commit; a failed copy leaves the target as it was.
bool copyThroughTemporaryName(QFile &resource, const QString &targetPath)
{
    QSaveFile target(targetPath);
    const bool copied = target.open(QIODevice::WriteOnly) &&
                        target.write(resource.readAll()) == resource.size() && target.commit();
    if (!copied) {
        qWarning().noquote() << "Cannot write the demo file " + targetPath + ": " +
                                    target.errorString();
    }
    return copied;
}

} // namespace

bool DemoFileInstaller::install(const QString &resourcePath, const QString &targetPath)
{
    QFile resource(resourcePath);
    if (!resource.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "The demo file " + resourcePath + " is missing";
        return false;
    }
    const QFileInfo target(targetPath);
    if (target.isFile() && target.size() == resource.size()) {
        return true;
    }
    if (!QDir().mkpath(target.absolutePath())) {
        qWarning().noquote() << "Cannot create the folder " + target.absolutePath();
        return false;
    }
    return copyThroughTemporaryName(resource, targetPath);
}

} // namespace QuillfernKit
