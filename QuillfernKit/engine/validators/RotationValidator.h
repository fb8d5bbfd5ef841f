#pragma once

#include "codes/SettingCodes.h"
#include "model/VideoFileInfoModel.h"

#include <vector>

// The rotations an output may apply.
class RotationValidator
{
public:
    // None, 90, -90 and 180 degrees, whatever the record holds.
    std::vector<VideoRotationType> getSupportedRotationList(const VideoFileInfoModel &model) const;
    void setRotation(VideoFileInfoModel &model, VideoRotationType rotation) const;
    VideoRotationType getRecommendedVideoRotation(const VideoFileInfoModel &model) const;
};
