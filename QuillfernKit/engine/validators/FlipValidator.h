#pragma once

#include "codes/SettingCodes.h"
#include "model/VideoFileInfoModel.h"

#include <vector>

// The mirrorings an output may apply.
class FlipValidator
{
public:
    // No flip, vertical, horizontal.
    std::vector<VideoFlipType> getSupportedFlipList(const VideoFileInfoModel &model) const;
    void setFlip(VideoFileInfoModel &model, VideoFlipType flip) const;
    VideoFlipType getRecommendedVideoFlip(const VideoFileInfoModel &model) const;
};
