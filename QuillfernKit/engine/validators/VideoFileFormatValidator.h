#pragma once

#include "codes/SettingCodes.h"
#include "model/VideoFileInfoModel.h"

#include <vector>

// The video containers an output may use.
class VideoFileFormatValidator
{
public:
    // Every container, 101 to 117, whatever the record holds.
    std::vector<VideoFileFormatType> getSupportedFormats(const VideoFileInfoModel &model) const;
    void setFileFormat(VideoFileInfoModel &model, VideoFileFormatType format) const;
};
