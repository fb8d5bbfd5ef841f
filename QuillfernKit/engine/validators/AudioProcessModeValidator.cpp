#include "validators/AudioProcessModeValidator.h"

#include "arguments/AudioConversionHelper.h"

#include <algorithm>

bool AudioProcessModeValidator::canCopy(const AudioFileInfoModel &model)
{
    return AudioConversionHelper().checkIfCanCopyAudioStream(model);
}

bool AudioProcessModeValidator::anyCanCopy(const std::vector<AudioFileInfoModel> &models)
{
    return std::any_of(models.begin(), models.end(), canCopy);
}

std::vector<ProcessModeType>
AudioProcessModeValidator::getSupportedProcessList(const AudioFileInfoModel &model) const
{
    if (canCopy(model)) {
        return {ProcessModeType::FAST, ProcessModeType::CONVERT};
    }
    return {ProcessModeType::CONVERT};
}

std::vector<ProcessModeType> AudioProcessModeValidator::getSupportedProcessList(
    const std::vector<AudioFileInfoModel> &models) const
{
    if (anyCanCopy(models)) {
        return {ProcessModeType::FAST, ProcessModeType::CONVERT};
    }
    return {ProcessModeType::CONVERT};
}

ProcessModeType
AudioProcessModeValidator::getRecommendedProcessMode(const AudioFileInfoModel &model) const
{
    return canCopy(model) ? ProcessModeType::FAST : ProcessModeType::CONVERT;
}

ProcessModeType AudioProcessModeValidator::getRecommendedProcessMode(
    const std::vector<AudioFileInfoModel> &models) const
{
    return anyCanCopy(models) ? ProcessModeType::FAST : ProcessModeType::CONVERT;
}

void AudioProcessModeValidator::setProcessMode(AudioFileInfoModel &model,
                                               ProcessModeType mode) const
{
    model.getAudioProcessMode().setSelectedProcessMode(mode);
}
