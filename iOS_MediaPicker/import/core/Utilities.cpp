#include "Utilities.h"

#include "DocumentAssetItem.h"
#include "PickerLog.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QThreadPool>

#include <cmath>
#include <cstdint>
#include <limits>

namespace iOS_MediaPicker {

namespace {

constexpr int programTimeoutMs = 30000;

struct MediaPrograms
{
    QMutex mutex;
    QString ffmpeg = QStringLiteral("ffmpeg");
    QString ffprobe = QStringLiteral("ffprobe");
};

MediaPrograms &mediaPrograms()
{
    static MediaPrograms programs;
    return programs;
}

// Runs a program with stdin closed; its standard output, or an error text.
bool runProgram(const QString &program, const QStringList &arguments, QByteArray *output,
                QString *error)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(programTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        *error = program + QStringLiteral(": ") + process.errorString();
        return false;
    }
    *output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QString::fromUtf8(process.readAllStandardError()).trimmed();
        return false;
    }
    return true;
}

} // namespace

void Utilities::setMediaPrograms(const QString &ffmpeg, const QString &ffprobe)
{
    MediaPrograms &programs = mediaPrograms();
    const QMutexLocker lock(&programs.mutex);
    programs.ffmpeg = ffmpeg;
    programs.ffprobe = ffprobe;
}

QString Utilities::ffmpegProgram()
{
    MediaPrograms &programs = mediaPrograms();
    const QMutexLocker lock(&programs.mutex);
    return programs.ffmpeg;
}

QString Utilities::ffprobeProgram()
{
    MediaPrograms &programs = mediaPrograms();
    const QMutexLocker lock(&programs.mutex);
    return programs.ffprobe;
}

QString Utilities::mediaArgument(const QUrl &url)
{
    // Absolute and with the protocol named, so no name reads as an option.
    return QStringLiteral("file:") + QFileInfo(url.toLocalFile()).absoluteFilePath();
}

double Utilities::mediaDuration(const QUrl &url)
{
    QByteArray output;
    QString error;
    if (runProgram(ffprobeProgram(),
                   {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                    QStringLiteral("format=duration"), QStringLiteral("-of"),
                    QStringLiteral("default=nw=1:nk=1"), mediaArgument(url)},
                   &output, &error)) {
        bool ok = false;
        const double value = QString::fromLatin1(output).trimmed().toDouble(&ok);
        if (ok) {
            return value;
        }
    }
    return std::numeric_limits<double>::quiet_NaN();
}

std::pair<QImage, double> Utilities::videoThumbnailAndDuration(const QUrl &url)
{
    const double duration = mediaDuration(url);
    const QString input = mediaArgument(url);
    QByteArray output;
    QString error;
    const QStringList frameArguments = {
        QStringLiteral("-v"),         QStringLiteral("error"), QStringLiteral("-ss"),
        QStringLiteral("1.0"),        QStringLiteral("-i"),    input,
        QStringLiteral("-frames:v"),  QStringLiteral("1"),     QStringLiteral("-f"),
        QStringLiteral("image2pipe"), QStringLiteral("-c:v"),  QStringLiteral("png"),
        QStringLiteral("pipe:1")};
    QImage image;
    if (runProgram(ffmpegProgram(), frameArguments, &output, &error)) {
        image = QImage::fromData(output, "PNG");
        if (image.isNull()) {
            error = QStringLiteral("no video frame at 1.0 s");
        }
    }
    if (image.isNull()) {
        PickerLog::line(QStringLiteral("❌ Error generating thumbnail: ") + error);
    }
    return {image, duration};
}

QString Utilities::formatDuration(double seconds)
{
    // Beyond this the minutes no longer fit the text's integer.
    constexpr double limit = 9.2e18;
    if (!std::isfinite(seconds) || std::fabs(seconds) >= limit) {
        return QStringLiteral("--:--");
    }
    const auto whole = static_cast<std::int64_t>(seconds);
    const std::int64_t minutes = whole / 60;
    const std::int64_t rest = whole - 60 * minutes;
    return QString::asprintf("%02lld:%02lld", static_cast<long long>(minutes),
                             static_cast<long long>(rest));
}

void Utilities::openURL(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty()) {
        QDesktopServices::openUrl(url);
    }
}

QList<QPair<QString, bool>> Utilities::sortStateEntries(const std::map<SortOption, bool> &states)
{
    QList<QPair<QString, bool>> entries;
    for (const auto &[option, ascending] : states) {
        entries.append({SortOptions::rawValue(option), ascending});
    }
    return entries;
}

DocumentAssetItem *Utilities::Document::createDocumentItem(const QUrl &url, QObject *parent)
{
    const MediaType kind = mediaType(url);
    auto *item = new DocumentAssetItem(parent);
    item->setUrl(url);
    item->setMediaType(kind);
    QThreadPool::globalInstance()->start([url, target = QPointer<DocumentAssetItem>(item)] {
        const auto [thumbnail, duration] = videoThumbnailAndDuration(url);
        if (!target) {
            return;
        }
        QMetaObject::invokeMethod(
            target,
            [target, thumbnail = thumbnail, duration = duration] {
                target->setThumbnail(thumbnail);
                target->setDuration_MM_SS(duration);
            },
            Qt::QueuedConnection);
    });
    return item;
}

MediaType Utilities::Document::mediaType(const QUrl &url)
{
    const QMimeType type = contentType(url);
    if (!type.isValid()) {
        return MediaType::unknown();
    }
    const auto conforms = [&type](const char *prefix) {
        if (type.name().startsWith(QLatin1String(prefix))) {
            return true;
        }
        for (const QString &parent : type.allAncestors()) {
            if (parent.startsWith(QLatin1String(prefix))) {
                return true;
            }
        }
        return false;
    };
    if (conforms("image/")) {
        return MediaType::photo();
    }
    if (conforms("video/")) {
        return MediaType::video(MediaType::VideoSource::url);
    }
    if (conforms("audio/")) {
        return MediaType::audio(MediaType::AudioSource::url);
    }
    return MediaType::unknown();
}

QMimeType Utilities::Document::contentType(const QUrl &url)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(url.toLocalFile());
    return type.isDefault() ? QMimeType() : type;
}

} // namespace iOS_MediaPicker
