#include "FilePathManager.h"

#include "OutsideFileName.h"
#include "PickerLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace iOS_MediaPicker {

namespace {

bool exists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString errorText(int error)
{
    return QStringLiteral("Error Domain=NSPOSIXErrorDomain Code=%1 \"%2\"")
        .arg(error)
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

QString FilePathManager::libraryDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString FilePathManager::pickedFilesDirectory()
{
    return QDir(libraryDirectory()).filePath(QString::fromLatin1(pickedFilesFolderName));
}

QString FilePathManager::downloadedFilesDirectory()
{
    return QDir(libraryDirectory()).filePath(QString::fromLatin1(downloadedFilesFolderName));
}

QUrl FilePathManager::getFileURL(const QString &fileName)
{
    const QString folder = pickedFilesDirectory();
    createDirectoryIfNeeded(QUrl::fromLocalFile(folder));
    const QUrl url =
        QUrl::fromLocalFile(QDir(folder).filePath(OutsideFileName::sanitized(fileName)));
    removeFile(url);
    return url;
}

bool FilePathManager::createDirectoryIfNeeded(const QUrl &folder)
{
    const QString path = folder.toLocalFile();
    if (exists(path)) {
        return QFileInfo(path).isDir();
    }
    if (!QDir().mkpath(path)) {
        PickerLog::line(QStringLiteral("FilePathManager: Could not create ") + folder.toString() +
                        QStringLiteral(" directory. Error: ") + errorText(errno));
        return false;
    }
    return true;
}

bool FilePathManager::removeFile(const QUrl &url)
{
    const QString path = url.toLocalFile();
    if (!exists(path)) {
        return true;
    }
    const QFileInfo info(path);
    const bool removed =
        info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (!removed) {
        PickerLog::line(QStringLiteral("FilePathManager: Can not remove file at path - ") +
                        url.toString());
    }
    return removed;
}

bool FilePathManager::moveFile(const QUrl &from, const QUrl &to)
{
    if (from == to) {
        return true;
    }
    const QByteArray source = QFile::encodeName(from.toLocalFile());
    const QByteArray destination = QFile::encodeName(to.toLocalFile());
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, destination.constData(),
                  RENAME_NOREPLACE) == 0) {
        return true;
    }
    PickerLog::line(QStringLiteral("FilePathManager: ") + errorText(errno) +
                    QStringLiteral(" .Can not copy file from path -") + from.toString() +
                    QStringLiteral(" to path - ") + to.toString());
    return false;
}

void FilePathManager::clearPickedFiles()
{
    clearFolder(pickedFilesDirectory());
}

void FilePathManager::clearDownloadedFiles()
{
    clearFolder(downloadedFilesDirectory());
}

void FilePathManager::clearFolder(const QString &folder)
{
    const QUrl url = QUrl::fromLocalFile(folder);
    createDirectoryIfNeeded(url);
    removeFile(url);
}

} // namespace iOS_MediaPicker
