#pragma once

#include <QString>

namespace QuillfernKit {

// Folder helpers of the noise-reduction paths, and the display's idle timer.
class ScreenHelper
{
public:
    // Creates the folder when nothing exists at the path; returns the path
    // whether or not that worked (a failure goes to the system log).
    static QString createDirectory(const QString &path);
    // The named folder inside the user's data folder, created on demand.
    static QString getDirectoryURL(const QString &name);

    // Keep the display on, or let it sleep again. Both return at once, from
    // any thread; the change is made in a later turn of the main thread's
    // event loop, in the order of the calls. The last one wins.
    static void disableIdleTimer();
    static void enableIdleTimer();
};

} // namespace QuillfernKit
