#pragma once

#include <QString>
#include <QUrl>

namespace iOS_MediaPicker {

// The picker's two working folders under the program's local data folder and
// the few file operations the pickers need on them. Failures are written to
// the console and the caller goes on; the operations whose callers must know
// also say whether they worked.
class FilePathManager
{
public:
    static constexpr const char *pickedFilesFolderName = "temp_picked_files";
    static constexpr const char *downloadedFilesFolderName = "Picker_Downloaded_Files";

    // The program's local data folder (the pickers' "library").
    static QString libraryDirectory();
    static QString pickedFilesDirectory();
    static QString downloadedFilesDirectory();

    // The URL of the (sanitized) name in the picked-files folder, created
    // when missing; an existing item of that name is removed first.
    static QUrl getFileURL(const QString &fileName);
    static bool createDirectoryIfNeeded(const QUrl &folder);
    // Removes a file, or a folder with everything in it.
    static bool removeFile(const QUrl &url);
    // Moves unless the two are equal; never replaces an existing destination.
    static bool moveFile(const QUrl &from, const QUrl &to);
    static void clearPickedFiles();
    static void clearDownloadedFiles();

private:
    static void clearFolder(const QString &folder);
};

} // namespace iOS_MediaPicker
