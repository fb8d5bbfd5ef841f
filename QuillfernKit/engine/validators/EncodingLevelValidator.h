#pragma once

#include "codes/SettingCodes.h"
#include "model/VideoFileInfoModel.h"

#include <vector>

// Which encoder levels the selected codec and profile offer.
class EncodingLevelValidator
{
public:
    // Always starts with auto (1001).
    std::vector<EncodingLevelType>
    getSupportedEncodingLevelList(const VideoFileInfoModel &model) const;
    bool isPossibleSelectedOrOriginal(const std::vector<EncodingLevelType> &levels,
                                      EncodingLevelType level) const;
    EncodingLevelType getRecommendedEncodingLevel(const VideoFileInfoModel &model) const;
    void setEncodingLevel(VideoFileInfoModel &model, EncodingLevelType level) const;

private:
    static std::vector<EncodingLevelType> furtherLevels(VideoCodecType codec,
                                                        EncodingProfileType profile);
    static EncodingLevelType fallBackLevel(VideoCodecType codec, EncodingProfileType profile);
};
