#pragma once

#include <QString>

namespace QuillfernKit {

// Opening an external link in the user's browser.
class URLHelper
{
public:
    // Schedules openURLIfPossible on the main thread and returns at once.
    static void openURL(const QString &text);
    // Opens the address when the text is a valid absolute URL; nothing is
    // reported either way. Returns whether an opening was asked for.
    static bool openURLIfPossible(const QString &text);
};

} // namespace QuillfernKit
