#pragma once

#include <QString>

namespace QuillfernKit {

// Keeps a copy of an embedded demo file in a folder on disk, where the
// media player and the decoders can open it. A copy is written under a
// temporary name and renamed once complete, so a file under the final name
// is never half written.
class DemoFileInstaller
{
public:
    // Copies the resource to the target path when nothing is there or the
    // file there has another size; makes the target's folder when needed.
    // Answers whether the target now holds a file of the resource's size.
    static bool install(const QString &resourcePath, const QString &targetPath);
};

} // namespace QuillfernKit
