#pragma once

#include "FolderEntry.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace Tarnwick {

struct FolderListing
{
    std::vector<FolderEntry> entries;
    // Set when the folder could not be listed.
    std::optional<QString> error;
};

// Lists the direct entries of a folder newest first: every entry except the
// dot-names, links (dangling too), FIFOs and folders included, each by its
// own modification time read once; equal times keep name order and entries
// whose time cannot be read come last. Safe on any thread.
class OutputFolderLister
{
public:
    using TimeReader = std::function<std::optional<qint64>(const QString &path)>;

    static FolderListing list(const QString &folder, const TimeReader &readTime = &ownModifiedNs);

    // lstat's modification time in nanoseconds; absent when it fails.
    static std::optional<qint64> ownModifiedNs(const QString &path);
};

} // namespace Tarnwick
