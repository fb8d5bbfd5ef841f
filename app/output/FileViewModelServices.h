#pragma once

#include "OutputFolderLister.h"
#include "TarnwickFilePathManager.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>

namespace Tarnwick {

class ThumbnailCache;

// What the Output tab's view model works with; the defaults are the real
// ones, tests put their own in.
struct FileViewModelServices
{
    // The output folder; absent when there is no location for it.
    std::function<std::optional<QString>()> outputFolder;
    OutputFolderLister::TimeReader readModifiedTime;
    // Runs on a worker: a regular file's play time text.
    std::function<QString(const QString &path)> durationText;
    // Runs on a worker: a regular file's thumbnail as PNG bytes; gives up
    // promptly, with none, once stop is set.
    std::function<std::optional<QByteArray>(const QString &path, const std::atomic<bool> &stop)>
        makeThumbnail;
    // Removes an entry for the file path manager; the standard one when unset.
    FilePathManager::Remover remover;
    ThumbnailCache *thumbnails = nullptr;
    int thumbnailThreads = 0;

    static FileViewModelServices standard();
};

} // namespace Tarnwick
