#pragma once

#include "codes/SettingCodes.h"
#include "model/VideoFileInfoModel.h"

#include <vector>

// Which video codecs a container accepts, and which one to recommend.
class VideoCodecValidator
{
public:
    // In the order they are offered; empty for a container without any.
    std::vector<VideoCodecType> getSupportedVideoCodecs(VideoFileFormatType container) const;
    bool isPossibleSupportOriginal(const std::vector<VideoCodecType> &codecs,
                                   VideoCodecType codec) const;
    // The original codec if the selected container accepts it, else the
    // container's own fall-back; the selected codec is not considered.
    VideoCodecType getRecommendedVideoCodec(const VideoFileInfoModel &model) const;
    void setVideoCodec(VideoFileInfoModel &model, VideoCodecType codec) const;

private:
    static VideoCodecType fallBackCodec(VideoFileFormatType container);
};
