#pragma once

#include <QStringList>

namespace Tarnwick {

// The shared-mime-info types of the media files the program opens, for its
// desktop entry: every type a file name with one of the extensions has,
// text formats left out (".ts" is also a translation file).
class MediaMimeTypes
{
public:
    // Each type once, in the order the extensions first give them.
    static QStringList forExtensions(const QStringList &extensions);
    // All the extensions the jobs accept.
    static QStringList acceptedExtensions();
};

} // namespace Tarnwick
