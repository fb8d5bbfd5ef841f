#pragma once

#include "codes/SettingCodes.h"
#include "model/VideoFileInfoModel.h"

#include <vector>

// Which pixel formats the selected codec and profile can write.
class PixelFormatValidator
{
public:
    // Always starts with AUTO (0).
    std::vector<PixelFormatType> getSupportedPixelFormats(const VideoFileInfoModel &model) const;
    bool isPossibleSelectesOrOriginal(const std::vector<PixelFormatType> &formats,
                                      PixelFormatType format) const;
    // Falls back to yuv420p.
    PixelFormatType getRecommendedPixelFormat(const VideoFileInfoModel &model) const;
    void setPixelFormat(VideoFileInfoModel &model, PixelFormatType format) const;

    std::vector<PixelFormatType> getPixelFormatsForH264(EncodingProfileType profile) const;
    std::vector<PixelFormatType> getPixelFormatsForH265(EncodingProfileType profile) const;
    std::vector<PixelFormatType> getPixelFormatsForAV1(EncodingProfileType profile) const;
    std::vector<PixelFormatType> getPixelFormatsForVP9(EncodingProfileType profile) const;
    std::vector<PixelFormatType> getPixelFormatsForMPEG_2(EncodingProfileType profile) const;
    std::vector<PixelFormatType> getPixelFormatsForMPEG_4() const;
};
