#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <functional>
#include <optional>

namespace Tarnwick {

// One still frame of a media file's first real video stream (cover art is
// no frame), upright, scaled down to fit a size keeping its aspect and never
// enlarged. Made by an ffmpeg child process that is killed after 15 s, or
// as soon as its caller asks it to stop. Stateless: safe on any thread; each
// call blocks its thread.
class ThumbnailGeneratorHelper
{
public:
    using Completion = std::function<void(const std::optional<QImage> &image)>;

    static constexpr int timeLimitMs = 15000;
    static constexpr int stopCheckMs = 50;

    // Calls the completion exactly once, before returning; no image for an
    // absent URL, anything but a regular file, or a file without a frame.
    void generateThumbnail(const std::optional<QUrl> &url, double seconds, QSize size,
                           const Completion &completion) const;

    // The same frame as PNG bytes, as ffmpeg wrote them. Setting stop,
    // from any thread, kills the running ffmpeg within stopCheckMs.
    static std::optional<QByteArray> thumbnailPng(const QString &path, double seconds, QSize size,
                                                  const std::atomic<bool> *stop = nullptr);
    // ffmpeg's arguments; the path is absolute and read only as a file.
    static QStringList ffmpegArguments(const QString &path, double seconds, QSize size);
};

} // namespace Tarnwick
