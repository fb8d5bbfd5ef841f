#pragma once

#include <QString>

namespace QuillfernKit {

class FileUtils
{
public:
    // The media file's duration in milliseconds (ffprobe); 0 when it cannot
    // be read. Blocks while the file is probed.
    static double getDuration(const QString &path);
};

} // namespace QuillfernKit
