#include "QuillfernFileInfo.h"

#include "MediaHeader.h"

#include <QFileInfo>

namespace QuillfernKit {

namespace {

// The text after the last dot of the last path component.
QString pathExtension(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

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
    info.fileFormat = pathExtension(info.filePath);
    info.duration = durationMilliseconds(info.filePath);
    info.mediaType = videoFileExtensions().contains(info.fileFormat.toLower()) ? MediaType::video
                                                                               : MediaType::audio;
    info.vocalOutputPath = pathOf(vocalOutputPath);
    info.musicOutputPath = pathOf(musicOutputPath);
    return info;
}

const QStringList &QuillfernFileInfo::videoFileExtensions()
{
    static const QStringList extensions = {
        "mp4", "mov",  "avi", "mkv", "flv",  "wmv",   "mpeg", "webm", "3gp", "m4v",
        "ts",  "m2ts", "mts", "vob", "ogv",  "h264",  "rm",   "rmvb", "mxf", "asf",
        "dv",  "f4v",  "swf", "mpg", "mjpg", "mjpeg", "divx", "xvid", "vid", "ogm"};
    return extensions;
}

} // namespace QuillfernKit
