#pragma once

#include "codes/SettingCodes.h"
#include "model/VideoFileInfoModel.h"

#include <vector>

// The quality steps of encoders sized by quality.
class VideoQualityValidator
{
public:
    // auto, 2, 3, 4, 6, 8, whatever the record holds.
    std::vector<VideoQualityType>
    getSupportedVideoQualityList(const VideoFileInfoModel &model) const;
    // H.264, H.265 and AV1 take no quality step.
    bool doesCodecSupportVideoQuality(VideoCodecType codec) const;
    // Changes nothing; answers the record's compression status.
    bool updateVideoQualityStatus(const VideoFileInfoModel &model) const;
    void setVideoQuality(VideoFileInfoModel &model, VideoQualityType quality) const;
    VideoQualityType getRecommendedVideoQuality(const VideoFileInfoModel &model) const;
};
