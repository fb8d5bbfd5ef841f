#pragma once

#include "ArgumentList.h"
#include "AudioCodecTranslator.h"
#include "AudioFileInfoModel.h"

#include <string>

// Takes the sound of a video out into an audio file.
class Splitter
{
public:
    ArgumentList getAudioExtractionCommand(const std::string &inputPath,
                                           const std::string &outputPath,
                                           AudioFileInfoModel model) const;
    // The codec part: copy, or the selected codec with "-f wav" or a bitrate.
    void buildAudioExtractionCommand(ArgumentList &list, AudioFileInfoModel model) const;

private:
    AudioCodecTranslator m_codecTranslator;
};
