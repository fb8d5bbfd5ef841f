#pragma once

#include "WorkingFiles.h"

namespace QuillfernKit {

// Working files of the noise-reduction job, the volume booster and the mix
// exports: fixed names inside the job's own folder in "V3_TEMP_FILES" of the
// user's data folder. The two volume-boosted names get their extension from
// the caller.
class FilePathManager : public WorkingFiles
{
public:
    FilePathManager();

    const QString picked_file = QStringLiteral("picked_file");
    const QString denoised_video = QStringLiteral("denoised_video.mov");
    const QString denoised_audio = QStringLiteral("denoised_audio.mp3");
    const QString splitted_audio = QStringLiteral("splitted_audio.mp3");
    const QString converted_audio = QStringLiteral("converted_audio.mp3");
    const QString converted_video = QStringLiteral("converted_video.mp4");
    const QString volume_boosted_audio = QStringLiteral("volume_boosted_audio");
    const QString volume_boosted_video = QStringLiteral("volume_boosted_video");
    const QString temp_video = QStringLiteral("temp_video.mp4");
    const QString temp_audio = QStringLiteral("temp_audio.mp3");

    using WorkingFiles::getFileURL;
    // fileName + "." + fileExtension.
    QString getFileURL(const QString &fileName, const QString &fileExtension) const;
};

} // namespace QuillfernKit
