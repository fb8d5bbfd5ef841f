#pragma once

#include <QString>
#include <QUrl>

namespace QuillfernKit {

// Which avatar addresses may be loaded: the address is remote input, so only
// https, or plain http to this machine's loopback (the stand-in services).
// Local files, resources, inline data and other schemes are refused.
class AvatarAddress
{
public:
    // The address to load, or an empty one when the text is refused.
    static QUrl fromText(const QString &text);
    static bool isAllowed(const QUrl &url);
};

} // namespace QuillfernKit
