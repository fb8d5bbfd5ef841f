#pragma once

#include "ResultEnumerations.h"

#include <QString>
#include <QUrl>

#include <concepts>
#include <optional>

namespace QuillfernKit {

// The six properties every separation input record offers.
template <typename Record>
concept FileInfoProtocol = requires(Record record)
{
    {
        record.mediaType
        } -> std::convertible_to<MediaType>;
    {
        record.filePath
        } -> std::convertible_to<QString>;
    {
        record.fileFormat
        } -> std::convertible_to<QString>;
    {
        record.duration
        } -> std::convertible_to<double>;
    {
        record.vocalOutputPath
        } -> std::convertible_to<std::optional<QString>>;
    {
        record.musicOutputPath
        } -> std::convertible_to<std::optional<QString>>;
};

// One separation: the picked file and, once the job has finished, its stems.
struct QuillfernFileInfo
{
    // Video when the extension is on the job's video list.
    MediaType mediaType = MediaType::audio;
    QString filePath;
    // The extension without the dot, in the case in which it was written.
    QString fileFormat;
    // Milliseconds; 0 when the length cannot be read.
    double duration = 0;
    std::optional<QString> vocalOutputPath;
    std::optional<QString> musicOutputPath;

    // Reads the length from the file's container header, on the caller's thread.
    static QuillfernFileInfo getFileInfoModel(const QUrl &inputFileUrl,
                                              const std::optional<QUrl> &vocalOutputPath = {},
                                              const std::optional<QUrl> &musicOutputPath = {});
};

static_assert(FileInfoProtocol<QuillfernFileInfo>);

} // namespace QuillfernKit
