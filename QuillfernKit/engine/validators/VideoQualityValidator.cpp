#include "validators/VideoQualityValidator.h"

using Q = VideoQualityType;

std::vector<VideoQualityType>
VideoQualityValidator::getSupportedVideoQualityList(const VideoFileInfoModel &) const
{
    return {Q::AUTO, Q::QUALITY_2, Q::QUALITY_3, Q::QUALITY_4, Q::QUALITY_6, Q::QUALITY_8};
}

bool VideoQualityValidator::doesCodecSupportVideoQuality(VideoCodecType codec) const
{
    return codec != VideoCodecType::H264 && codec != VideoCodecType::H265 &&
           codec != VideoCodecType::AV1;
}

bool VideoQualityValidator::updateVideoQualityStatus(const VideoFileInfoModel &model) const
{
    return model.getVideoCompression().getCompressionStatus();
}

void VideoQualityValidator::setVideoQuality(VideoFileInfoModel &model,
                                            VideoQualityType quality) const
{
    model.getVideoQuality().setSelectedVideoQuality(quality);
}

VideoQualityType
VideoQualityValidator::getRecommendedVideoQuality(const VideoFileInfoModel &model) const
{
    return model.getVideoQuality().getSelectedVideoQuality();
}
