#pragma once

#include "MediaType.h"
#include "SortOption.h"

#include <QImage>
#include <QList>
#include <QMimeType>
#include <QPair>
#include <QString>
#include <QUrl>

#include <map>
#include <utility>

class QObject;

namespace iOS_MediaPicker {

class DocumentAssetItem;

// Small helpers the pickers share.
class Utilities
{
public:
    // Where ffmpeg and ffprobe are; set once by the program at start-up
    // (otherwise the names on PATH are used).
    static void setMediaPrograms(const QString &ffmpeg, const QString &ffprobe);
    static QString ffmpegProgram();
    static QString ffprobeProgram();
    // A local file as ffmpeg and ffprobe take it: "file:" and the absolute
    // path, so no name reads as an option or a protocol.
    static QString mediaArgument(const QUrl &url);

    // A frame at 1.0 s (none for files without a picture) and the duration
    // in seconds (NaN when unknown). Blocks while ffprobe and ffmpeg run.
    static std::pair<QImage, double> videoThumbnailAndDuration(const QUrl &url);
    // The duration in seconds (NaN when unknown). Blocks while ffprobe runs.
    static double mediaDuration(const QUrl &url);
    // "%02d:%02d" minutes and seconds, minutes unbounded; "--:--" for
    // durations that are not finite or do not fit.
    static QString formatDuration(double seconds);
    static void openURL(const QString &text);
    static QList<QPair<QString, bool>> sortStateEntries(const std::map<SortOption, bool> &states);
    // The component lays out for small screens only.
    static bool isPadDevice() { return false; }

    class Document
    {
    public:
        // The item with its URL and kind at once; the thumbnail and duration
        // follow on the item's thread when ffmpeg has read the file.
        static DocumentAssetItem *createDocumentItem(const QUrl &url, QObject *parent = nullptr);
        static MediaType mediaType(const QUrl &url);
        // Invalid when the kind cannot be told.
        static QMimeType contentType(const QUrl &url);
    };
};

} // namespace iOS_MediaPicker
