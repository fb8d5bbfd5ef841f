#pragma once

#include <QString>

namespace QuillfernKit {

// The file operations behind the working-folder managers. Folders live in
// the user's data folder; nothing here reports a failure to its caller:
// each problem is printed and the caller still gets its location.
class WorkingFolder
{
public:
    // The user's data folder of this program (made on demand by callers).
    static QString libraryDirectory();
    // Removes the named folder with everything in it that no live job holds;
    // the folder stays while a job holds a folder inside it.
    static void clear(const QString &folderName);
    // Creates a folder (with its parents) when nothing exists at the path.
    static void createDirectory(const QString &path);
    // Removes whatever exists at the path.
    static void removeFile(const QString &path);
};

} // namespace QuillfernKit
