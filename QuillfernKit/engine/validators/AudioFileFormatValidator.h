#pragma once

#include "codes/SettingCodes.h"
#include "model/AudioFileInfoModel.h"

#include <vector>

// The audio containers an output may use.
class AudioFileFormatValidator
{
public:
    // Every container, 751 (keep the input's) to 762, in code order.
    std::vector<AudioFileFormatType> getAudioFileFormatList() const;
    void setFileFormat(AudioFileInfoModel &model, AudioFileFormatType format) const;

private:
    static std::vector<AudioFileFormatType> generateAudioFormatList();
};
