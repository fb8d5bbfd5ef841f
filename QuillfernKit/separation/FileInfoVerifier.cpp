#include "FileInfoVerifier.h"

#include <QFileInfo>

namespace QuillfernKit {

bool FileInfoVerifier::isVideo(const QString &format) const
{
    return videoFileExtensions.contains(format.toLower());
}

bool FileInfoVerifier::isAudio(const QString &format) const
{
    return audioFileFormats.contains(format.toLower());
}

QString FileInfoVerifier::pathExtension(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

std::optional<ProcessMode> FileInfoVerifier::processModeOf(const QString &path) const
{
    const QString extension = pathExtension(path);
    if (isVideo(extension)) {
        return ProcessMode::VIDEO;
    }
    if (isAudio(extension)) {
        return ProcessMode::AUDIO;
    }
    return std::nullopt;
}

QStringList FileInfoVerifier::downloadFormats() const
{
    return audioFileFormats + videoFileExtensions;
}

} // namespace QuillfernKit
