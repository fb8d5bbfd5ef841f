#include "ThumbnailGeneratorHelper.h"

#include "FFmpegProgramLocator.h"
#include "FileHelper.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>

namespace Tarnwick {

void ThumbnailGeneratorHelper::generateThumbnail(const std::optional<QUrl> &url, double seconds,
                                                 QSize size, const Completion &completion) const
{
    const auto png = url ? thumbnailPng(url->toLocalFile(), seconds, size) : std::nullopt;
    QImage image;
    if (png) {
        image.loadFromData(*png, "PNG");
    }
    completion(image.isNull() ? std::nullopt : std::optional<QImage>(image));
}

namespace {

// Waits for ffmpeg to end; kills it at the time limit or once stop is set.
bool finishedInTime(QProcess &ffmpeg, const std::atomic<bool> *stop)
{
    const QDeadlineTimer deadline(ThumbnailGeneratorHelper::timeLimitMs);
    while (!ffmpeg.waitForFinished(ThumbnailGeneratorHelper::stopCheckMs)) {
        if (ffmpeg.state() == QProcess::NotRunning) {
            return true;
        }
        if (deadline.hasExpired() || (stop != nullptr && stop->load())) {
            ffmpeg.kill();
            ffmpeg.waitForFinished(-1);
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<QByteArray> ThumbnailGeneratorHelper::thumbnailPng(const QString &path,
                                                                 double seconds, QSize size,
                                                                 const std::atomic<bool> *stop)
{
    if (!FileHelper::regularFileSize(path)) {
        return std::nullopt;
    }
    QProcess ffmpeg;
    ffmpeg.setStandardInputFile(QProcess::nullDevice());
    ffmpeg.setStandardErrorFile(QProcess::nullDevice());
    ffmpeg.start(FFmpegProgramLocator::ffmpeg(), ffmpegArguments(path, seconds, size));
    if (!finishedInTime(ffmpeg, stop)) {
        return std::nullopt;
    }
    QByteArray png = ffmpeg.readAllStandardOutput();
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0 || png.isEmpty()) {
        return std::nullopt;
    }
    return png;
}

QStringList ThumbnailGeneratorHelper::ffmpegArguments(const QString &path, double seconds,
                                                      QSize size)
{
    QStringList arguments = {QStringLiteral("-nostdin"), QStringLiteral("-v"),
                             QStringLiteral("error")};
    if (seconds > 0) {
        arguments << QStringLiteral("-ss") << QString::number(seconds, 'f', 3);
    }
    const QString width = QString::number(size.width());
    const QString height = QString::number(size.height());
    arguments << QStringLiteral("-i")
              << QStringLiteral("file:") + QFileInfo(path).absoluteFilePath()
              << QStringLiteral("-map") << QStringLiteral("0:V:0") << QStringLiteral("-frames:v")
              << QStringLiteral("1") << QStringLiteral("-vf")
              << QStringLiteral("scale=w='min(%1,iw)':h='min(%2,ih)':"
                                "force_original_aspect_ratio=decrease")
                     .arg(width, height)
              << QStringLiteral("-c:v") << QStringLiteral("png") << QStringLiteral("-f")
              << QStringLiteral("image2pipe") << QStringLiteral("pipe:1");
    return arguments;
}

} // namespace Tarnwick
