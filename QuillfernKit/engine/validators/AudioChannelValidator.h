#pragma once

#include "codes/SettingCodes.h"
#include "model/AudioFileInfoModel.h"

#include <vector>

// Which channel counts the selected audio codec can write.
class AudioChannelValidator
{
public:
    std::vector<AudioChannelType>
    getSupportedAudioChannelList(const AudioFileInfoModel &model) const;
    bool ifPossibleSelectedOrOriginal(const AudioFileInfoModel &model,
                                      AudioChannelType channel) const;
    // Falls back to stereo.
    AudioChannelType getRecAudioChannel(const AudioFileInfoModel &model) const;
    void setAudioChannel(AudioFileInfoModel &model, AudioChannelType channel) const;
};
