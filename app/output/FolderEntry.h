#pragma once

#include "FileIdentity.h"

#include <QString>

#include <optional>

namespace Tarnwick {

// What one listing read of an entry of the output folder.
struct FolderEntry
{
    QString name;
    QString path;
    // The entry's own modification time (a link's, not its target's);
    // absent when it could not be read.
    std::optional<qint64> modifiedNs;
    // A regular file through its links: the only kind that is ever opened.
    bool isRegularFile = false;
    // The size through links of a regular file; -1 for anything else.
    qint64 size = -1;

    FileIdentity identity() const { return {path, size, modifiedNs.value_or(0)}; }
};

} // namespace Tarnwick
