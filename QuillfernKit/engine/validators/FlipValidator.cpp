#include "validators/FlipValidator.h"

std::vector<VideoFlipType> FlipValidator::getSupportedFlipList(const VideoFileInfoModel &) const
{
    return {VideoFlipType::NO_FLIP, VideoFlipType::VFLIP, VideoFlipType::HFLIP};
}

void FlipValidator::setFlip(VideoFileInfoModel &model, VideoFlipType flip) const
{
    model.getVideoFlip().setSelectedVideoFlip(flip);
}

VideoFlipType FlipValidator::getRecommendedVideoFlip(const VideoFileInfoModel &model) const
{
    return model.getVideoFlip().getSelectedVideoFlip();
}
