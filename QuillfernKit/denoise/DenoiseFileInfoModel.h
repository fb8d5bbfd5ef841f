#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace QuillfernKit {

// The kind of a noise-reduction input.
enum class FileType { Audio, Video };

// The noise-reduction job's input record: the picked file and, once known,
// where the denoised output goes. (The engine's media record of the same
// name is ::FileInfoModel.)
struct FileInfoModel
{
    FileType fileType = FileType::Audio;
    QString filePath;
    // The extension without the dot, in the case in which it was written.
    QString fileFormat;
    // Milliseconds; 0 when the length cannot be read.
    double duration = 0;
    std::optional<QString> nrv3DenoiseFilePath;
    std::optional<QString> nrv3OutputPath;

    // Video when the lower-cased extension is on the video list, else audio,
    // whatever the file holds. Reads the length from the container header on
    // the caller's thread. Both output paths are the output's when one is
    // given. Never fails.
    static FileInfoModel getFileInfoModel(const QUrl &inputFileUrl,
                                          const std::optional<QUrl> &nrv3OutputUrl = {});
};

} // namespace QuillfernKit
