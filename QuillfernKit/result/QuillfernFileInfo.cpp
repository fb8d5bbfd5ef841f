#include "QuillfernFileInfo.h"

#include "FileInfoVerifier.h"
#include "MediaHeader.h"

namespace QuillfernKit {

namespace {

double durationMilliseconds(const QString &path)
{
    const auto header = MediaHeader::read(path.toStdString());
    return header ? header->durationMilliseconds().value_or(0) : 0;
}

std::optional<QString> pathOf(const std::optional<QUrl> &url)
{
    return url ? std::optional<QString>(url->toLocalFile()) : std::nullopt;
}

} // namespace

QuillfernFileInfo QuillfernFileInfo::getFileInfoModel(const QUrl &inputFileUrl,
                                                      const std::optional<QUrl> &vocalOutputPath,
                                                      const std::optional<QUrl> &musicOutputPath)
{
    QuillfernFileInfo info;
    info.filePath = inputFileUrl.toLocalFile();
    info.fileFormat = FileInfoVerifier::pathExtension(info.filePath);
    info.duration = durationMilliseconds(info.filePath);
    info.mediaType =
        FileInfoVerifier().isVideo(info.fileFormat) ? MediaType::video : MediaType::audio;
    info.vocalOutputPath = pathOf(vocalOutputPath);
    info.musicOutputPath = pathOf(musicOutputPath);
    return info;
}

} // namespace QuillfernKit
