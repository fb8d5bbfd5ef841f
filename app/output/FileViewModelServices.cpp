#include "FileViewModelServices.h"

#include "ExportHelper.h"
#include "FileHelper.h"
#include "ThumbnailCache.h"
#include "ThumbnailGeneratorHelper.h"

#include <QThread>
#include <QUrl>

#include <algorithm>

namespace Tarnwick {

FileViewModelServices FileViewModelServices::standard()
{
    FileViewModelServices services;
    services.outputFolder = &QuillfernKit::ExportHelper::getOutputFilesDirectoryURL;
    services.readModifiedTime = &OutputFolderLister::ownModifiedNs;
    services.durationText = [](const QString &path) {
        return FileHelper().durationText(QUrl::fromLocalFile(path));
    };
    services.makeThumbnail = [](const QString &path, const std::atomic<bool> &stop) {
        return ThumbnailGeneratorHelper::thumbnailPng(path, 0, {100, 100}, &stop);
    };
    services.thumbnails = &ThumbnailCache::shared();
    services.thumbnailThreads = std::clamp(QThread::idealThreadCount() / 2, 2, 4);
    return services;
}

} // namespace Tarnwick
