#pragma once

#include <QString>
#include <QUrl>

namespace QuillfernKit {

// Opens the dialogs' links (privacy policy, terms of use) in the user's
// browser. Only https addresses are opened: a link is configuration, and an
// address of another scheme could start any program registered for it.
class SignInLinkOpener
{
public:
    // Returns at once; the address opens on a later turn of the event loop.
    // A text that is no https address does nothing.
    static void openURL(const QString &text);
    // The address openURL would open, or an empty one.
    static QUrl openableAddress(const QString &text);
};

} // namespace QuillfernKit
