#pragma once

#include "ProcessMode.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace QuillfernKit {

// The extensions the jobs accept: 30 video extensions and 30 audio formats,
// lower case, without a shared entry.
class FileInfoVerifier
{
public:
    const QStringList videoFileExtensions = {
        "mp4", "mov",  "avi", "mkv", "flv",  "wmv",   "mpeg", "webm", "3gp", "m4v",
        "ts",  "m2ts", "mts", "vob", "ogv",  "h264",  "rm",   "rmvb", "mxf", "asf",
        "dv",  "f4v",  "swf", "mpg", "mjpg", "mjpeg", "divx", "xvid", "vid", "ogm"};
    const QStringList audioFileFormats = {
        "mp3",  "wav", "aac", "flac", "alac", "ogg", "wma", "aiff", "dsd", "m4a",
        "opus", "pcm", "ra",  "amr",  "ape",  "au",  "dts", "ac3",  "caf", "mid",
        "midi", "vqf", "tta", "wv",   "aax",  "aa",  "mpc", "shn",  "spx", "gsm"};

    // The argument is an extension without its dot; only it is lower-cased.
    bool isVideo(const QString &format) const;
    bool isAudio(const QString &format) const;

    // A file's mode from its path's extension, the video list first; absent
    // for an extension on neither list.
    std::optional<ProcessMode> processModeOf(const QString &path) const;
    // The text after the last dot of the path's last component, as written.
    static QString pathExtension(const QString &path);
    // Every extension a URL download accepts: the audio list, then the video list.
    QStringList downloadFormats() const;
};

} // namespace QuillfernKit
