#pragma once

#include "codes/SettingCodes.h"
#include "model/VideoFileInfoModel.h"

#include <vector>

// Which encoder profiles the selected video codec offers.
class EncodingProfileValidator
{
public:
    std::vector<EncodingProfileType>
    getSupportedEncodingProfiles(const VideoFileInfoModel &model) const;
    bool isPossibleSelectedOrOriginal(const std::vector<EncodingProfileType> &profiles,
                                      EncodingProfileType profile) const;
    // The fall-back need not be in the list: H.265 falls back to high (613).
    EncodingProfileType getRecommendedEncodingProfile(const VideoFileInfoModel &model) const;
    void setEncodingProfile(VideoFileInfoModel &model, EncodingProfileType profile) const;

private:
    static EncodingProfileType fallBackProfile(VideoCodecType codec);
};
