#include "SecretFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace TarnwickPlatform {

namespace {

constexpr QFileDevice::Permissions userOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions userOnlyFolder = userOnlyFile | QFileDevice::ExeOwner;

bool makeFolder(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo::exists(folder)) {
        return true;
    }
    return QDir().mkpath(folder) && QFile::setPermissions(folder, userOnlyFolder);
}

} // namespace

std::optional<QByteArray> SecretFile::read(const QString &path)
{
    QFile file(path);
    if (!file.exists()) {
        return QByteArray();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    if ((file.permissions() & ~(userOnlyFile | QFileDevice::ReadUser | QFileDevice::WriteUser)) !=
        0) {
        file.setPermissions(userOnlyFile);
    }
    return file.readAll();
}

bool SecretFile::write(const QString &path, const QByteArray &data)
{
    if (!makeFolder(path)) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(userOnlyFile)) {
        return false;
    }
    return file.write(data) == data.size() && file.commit();
}

} // namespace TarnwickPlatform
