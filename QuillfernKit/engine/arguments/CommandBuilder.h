#pragma once

#include "arguments/ArgumentList.h"
#include "arguments/AudioCommandBuilder.h"
#include "arguments/VideoCommandBuilder.h"
#include "model/AudioFileInfoModel.h"
#include "model/FileInfoModel.h"
#include "translators/AudioFileFormatTranslator.h"
#include "translators/VideoFileFormatTranslator.h"

#include <string>

// Conversion lists: an audio file to the selected sound settings, or a whole
// video file to the selected picture and sound settings. The output path
// gets the selected container's extension.
class CommandBuilder
{
public:
    // "-y", "-hide_banner", "-i": the input path follows.
    void buildBasicCommand(ArgumentList &list) const;
    ArgumentList build(AudioFileInfoModel model) const;
    ArgumentList build(FileInfoModel model) const;
    void buildAudioCommand(ArgumentList &list, AudioFileInfoModel model) const;
    void buildVideoCommand(ArgumentList &list, VideoFileInfoModel model) const;
    // The path with the extension of its last component replaced (or added):
    // "/a/b.d/song" with "mp3" gives "/a/b.d/song.mp3".
    std::string replaceExtension(const std::string &path, std::string extension) const;

private:
    AudioCommandBuilder m_audioCommandBuilder;
    VideoCommandBuilder m_videoCommandBuilder;
    AudioFileFormatTranslator m_audioFormatTranslator;
    VideoFileFormatTranslator m_videoFormatTranslator;
};
