#pragma once

#include <QString>

namespace QuillfernKit {

// Folder helpers of the noise-reduction paths.
class ScreenHelper
{
public:
    // Creates the folder when nothing exists at the path; returns the path
    // whether or not that worked (a failure goes to the system log).
    static QString createDirectory(const QString &path);
    // The named folder inside the user's data folder, created on demand.
    static QString getDirectoryURL(const QString &name);
};

} // namespace QuillfernKit
