#pragma once

#include "codes/SettingCodes.h"
#include "model/AudioFileInfoModel.h"

#include <utility>
#include <vector>

// Which audio bitrates (kbit/s) a record may use. The list is what a user may
// pick, the range what a write accepts; the two are computed differently.
class AudioBitrateValidator
{
public:
    // (lowest, highest), both inclusive.
    using BitrateRange = std::pair<int, int>;

    std::vector<AudioBitrateType>
    getSupportedAudioBitrateList(const AudioFileInfoModel &model) const;
    BitrateRange getSupportedAudioBitrateRange(const AudioFileInfoModel &model) const;
    bool ifPossibleSelectedOrOriginal(const AudioFileInfoModel &model, int kbps) const;
    AudioBitrateType getRecBitrate(const AudioFileInfoModel &model) const;
    // kbit/s of steps 1 to 16; 128 for any other step.
    int getValueFromEnum(AudioBitrateType step) const;

    // Writes the step's kbit/s (the original's for step 0) if the range holds it.
    void setAudioBitrate(AudioFileInfoModel &model, AudioBitrateType step) const;
    // Writes the kbit/s if the range holds it.
    void setAudioBitrate(AudioFileInfoModel &model, int kbps) const;
    // Writes that share of the original, limited to the highest of the range.
    void setAudioBitrateFromPercentage(AudioFileInfoModel &model, int percentage) const;

    // The steps whose kbit/s lie within the bounds, ascending.
    std::vector<AudioBitrateType> generateAudioBitrateList(int lowest, int highest) const;

private:
    static BitrateRange vorbisBounds(const AudioFileInfoModel &model);
    static bool inRange(const BitrateRange &range, int kbps);
};
