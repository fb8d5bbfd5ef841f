#include "validators/RotationValidator.h"

std::vector<VideoRotationType>
RotationValidator::getSupportedRotationList(const VideoFileInfoModel &) const
{
    return {VideoRotationType::NONE, VideoRotationType::ROTATE_90,
            VideoRotationType::ROTATE_MINUS_90, VideoRotationType::ROTATE_180};
}

void RotationValidator::setRotation(VideoFileInfoModel &model, VideoRotationType rotation) const
{
    model.getVideoRotation().setSelectedVideoRotation(rotation);
}

VideoRotationType
RotationValidator::getRecommendedVideoRotation(const VideoFileInfoModel &model) const
{
    return model.getVideoRotation().getSelectedVideoRotation();
}
