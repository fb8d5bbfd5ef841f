#pragma once

#include <QString>

namespace QuillfernKit {

// The separation job's working files: fixed names inside the folder
// "QUILLFERN_TEMP_FILES" of the user's data folder.
class FilePathManager_QF
{
public:
    const QString temporaryDirectoryName = QStringLiteral("QUILLFERN_TEMP_FILES");
    const QString vocal_video = QStringLiteral("vocal_video.mov");
    const QString music_video = QStringLiteral("music_video.mov");
    const QString splitted_audio = QStringLiteral("splitted_audio.mp3");
    const QString converted_audio = QStringLiteral("converted_audio.mp3");
    const QString converted_video = QStringLiteral("converted_video.mp4");
    const QString vocal_audio = QStringLiteral("vocal_audio.mp3");
    const QString music_audio = QStringLiteral("music_audio.mp3");
    const QString temp_video = QStringLiteral("temp_video.mov");
    const QString temp_audio = QStringLiteral("temp_audio.mp3");

    // The absolute path of the name in the working folder; the folder exists
    // and any file stored under the name is gone.
    QString getFileURL(const QString &fileName) const;
    void clearTemporaryDirectory() const;
    void createDirectory(const QString &path) const;
    void removeFile(const QString &path) const;
};

} // namespace QuillfernKit
