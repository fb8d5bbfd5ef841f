#pragma once

#include "arguments/ArgumentList.h"
#include "model/AudioFileInfoModel.h"
#include "translators/AudioCodecTranslator.h"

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
