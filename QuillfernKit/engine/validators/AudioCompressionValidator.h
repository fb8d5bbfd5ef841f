#pragma once

#include "codes/SettingCodes.h"
#include "model/AudioFileInfoModel.h"

#include <vector>

// Whether and how a compressed audio stream is sized: by bitrate or by quality.
class AudioCompressionValidator
{
public:
    void enableCompression(AudioFileInfoModel &model) const;
    void disableCompression(AudioFileInfoModel &model) const;
    // Switches compression off where the selected codec cannot use it, then
    // moves the encoding type into the supported list.
    void updateCompressionStatus(AudioFileInfoModel &model) const;
    // Vorbis cannot compress eight channels, nor six below 44100 Hz.
    void checkLIBVORBISstatus(AudioFileInfoModel &model) const;
    std::vector<AudioEncodingType> getSupportedEncodingList(const AudioFileInfoModel &model) const;
    void updateEncodingType(AudioFileInfoModel &model) const;
    void setEncodingType(AudioFileInfoModel &model, AudioEncodingType type) const;
    void setAudioQuality(AudioFileInfoModel &model, AudioQualityType quality) const;
};
