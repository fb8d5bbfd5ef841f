#include "DenoiseFileInfoModel.h"

#include "FileInfoVerifier.h"
#include "MediaHeader.h"

#include <cmath>

namespace QuillfernKit {

namespace {

double durationMilliseconds(const QString &path)
{
    const auto header = MediaHeader::read(path.toStdString());
    const double milliseconds = header ? header->durationMilliseconds().value_or(0) : 0;
    return std::isfinite(milliseconds) ? milliseconds : 0;
}

} // namespace

FileInfoModel FileInfoModel::getFileInfoModel(const QUrl &inputFileUrl,
                                              const std::optional<QUrl> &nrv3OutputUrl)
{
    FileInfoModel info;
    info.filePath = inputFileUrl.toLocalFile();
    info.fileFormat = FileInfoVerifier::pathExtension(info.filePath);
    info.duration = durationMilliseconds(info.filePath);
    info.fileType = FileInfoVerifier().isVideo(info.fileFormat) ? FileType::Video : FileType::Audio;
    if (nrv3OutputUrl) {
        info.nrv3DenoiseFilePath = nrv3OutputUrl->toLocalFile();
        info.nrv3OutputPath = info.nrv3DenoiseFilePath;
    }
    return info;
}

} // namespace QuillfernKit
