#pragma once

#include "arguments/ArgumentList.h"
#include "model/FileInfoModel.h"
#include "translators/AudioChannelTranslator.h"
#include "translators/AudioCodecTranslator.h"
#include "validators/AudioCodecValidator.h"

#include <string>

// Puts a new sound under an existing picture: the first video stream of the
// video, the first audio stream of the audio file, the picture copied.
class Merger
{
public:
    ArgumentList getAudioVideoMergeCommand(const std::string &videoPath,
                                           const std::string &audioPath,
                                           const std::string &outputPath,
                                           FileInfoModel model) const;
    // "-f mp4" for the containers ffmpeg would not pick from the name.
    void buildContainerCommand(ArgumentList &list, VideoFileFormatType format,
                               VideoCodecType codec) const;
    void buildAudioCommand(ArgumentList &list, AudioFileInfoModel model) const;

private:
    AudioCodecValidator m_codecValidator;
    AudioCodecTranslator m_codecTranslator;
    AudioChannelTranslator m_channelTranslator;
};
