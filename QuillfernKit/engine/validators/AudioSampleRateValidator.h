#pragma once

#include "codes/SettingCodes.h"
#include "model/AudioFileInfoModel.h"

#include <vector>

// Which sample rates the selected audio codec can write.
class AudioSampleRateValidator
{
public:
    // Ascending.
    std::vector<SampleRateType> getSupportedSampleRate(const AudioFileInfoModel &model) const;
    bool isPossibleSelectedOrOriginal(const AudioFileInfoModel &model, SampleRateType rate) const;
    // Falls back to a rate the selected codec is known to take.
    SampleRateType getRecSampleRate(const AudioFileInfoModel &model) const;
    void setSampleRate(AudioFileInfoModel &model, SampleRateType rate) const;

private:
    static std::vector<SampleRateType> ratesBetween(SampleRateType lowest, SampleRateType highest);
    static SampleRateType fallBackRate(AudioCodecType codec);
};
