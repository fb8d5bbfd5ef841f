#pragma once

#include "WorkingFiles.h"

namespace QuillfernKit {

// The separation job's working files: fixed names inside the job's own
// folder in "QUILLFERN_TEMP_FILES" of the user's data folder.
class FilePathManager_QF : public WorkingFiles
{
public:
    FilePathManager_QF();

    const QString vocal_video = QStringLiteral("vocal_video.mov");
    const QString music_video = QStringLiteral("music_video.mov");
    const QString splitted_audio = QStringLiteral("splitted_audio.mp3");
    const QString converted_audio = QStringLiteral("converted_audio.mp3");
    const QString converted_video = QStringLiteral("converted_video.mp4");
    const QString vocal_audio = QStringLiteral("vocal_audio.mp3");
    const QString music_audio = QStringLiteral("music_audio.mp3");
    const QString temp_video = QStringLiteral("temp_video.mov");
    const QString temp_audio = QStringLiteral("temp_audio.mp3");
};

} // namespace QuillfernKit
