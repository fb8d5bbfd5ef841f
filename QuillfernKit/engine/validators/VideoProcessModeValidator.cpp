#include "validators/VideoProcessModeValidator.h"

#include "arguments/VideoConversionHelper.h"

#include <algorithm>

bool VideoProcessModeValidator::canCopy(const VideoFileInfoModel &model)
{
    return VideoConversionHelper().checkIfCanCopyVideoStream(model);
}

bool VideoProcessModeValidator::anyCanCopy(const std::vector<VideoFileInfoModel> &models)
{
    return std::any_of(models.begin(), models.end(), canCopy);
}

std::vector<ProcessModeType>
VideoProcessModeValidator::getSupportedProcessList(const VideoFileInfoModel &model) const
{
    if (canCopy(model)) {
        return {ProcessModeType::FAST, ProcessModeType::CONVERT};
    }
    return {ProcessModeType::CONVERT};
}

std::vector<ProcessModeType> VideoProcessModeValidator::getSupportedProcessList(
    const std::vector<VideoFileInfoModel> &models) const
{
    if (anyCanCopy(models)) {
        return {ProcessModeType::FAST, ProcessModeType::CONVERT};
    }
    return {ProcessModeType::CONVERT};
}

ProcessModeType
VideoProcessModeValidator::getRecommendedProcessMode(const VideoFileInfoModel &model) const
{
    return canCopy(model) ? ProcessModeType::FAST : ProcessModeType::CONVERT;
}

ProcessModeType VideoProcessModeValidator::getRecommendedProcessMode(
    const std::vector<VideoFileInfoModel> &models) const
{
    return anyCanCopy(models) ? ProcessModeType::FAST : ProcessModeType::CONVERT;
}

void VideoProcessModeValidator::setProcessMode(VideoFileInfoModel &model,
                                               ProcessModeType mode) const
{
    model.getVideoProcessMode().setSelectedProcessMode(mode);
}
