#include "WorkingFolder.h"

#include "ConsoleLog.h"
#include "JobFolder.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <filesystem>
#include <system_error>

namespace QuillfernKit {

namespace {

bool exists(const QString &path)
{
    std::error_code error;
    return std::filesystem::symlink_status(path.toStdString(), error).type() !=
           std::filesystem::file_type::not_found;
}

} // namespace

QString WorkingFolder::libraryDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

void WorkingFolder::clear(const QString &folderName)
{
    const QString folder = libraryDirectory() + QLatin1Char('/') + folderName;
    if (!exists(folder)) {
        ConsoleLog::line(QStringLiteral("Directory %1 does not exist.").arg(folderName));
        return;
    }
    if (!QFileInfo(folder).isDir()) {
        removeFile(folder);
    } else if (const int held = JobFolder::removeUnheld(folder, false); held > 0) {
        ConsoleLog::line(QStringLiteral("Directory %1 kept: %2 running job(s) use it.")
                             .arg(folderName)
                             .arg(held));
        return;
    }
    std::error_code error;
    std::filesystem::remove(folder.toStdString(), error);
    if (error) {
        ConsoleLog::line(QStringLiteral("Error deleting directory: ") +
                         QString::fromStdString(error.message()));
        return;
    }
    ConsoleLog::line(QStringLiteral("Directory %1 deleted successfully.").arg(folderName));
}

void WorkingFolder::createDirectory(const QString &path)
{
    if (exists(path)) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(path.toStdString(), error);
    if (error) {
        ConsoleLog::line(QStringLiteral("Could not create TEMP_FILES directory. Error: ") +
                         QString::fromStdString(error.message()));
    }
}

void WorkingFolder::removeFile(const QString &path)
{
    if (!exists(path)) {
        return;
    }
    std::error_code error;
    std::filesystem::remove_all(path.toStdString(), error);
    if (error) {
        ConsoleLog::line(QStringLiteral("Can not remove file at path - ") +
                         QUrl::fromLocalFile(path).toString());
    }
}

} // namespace QuillfernKit
