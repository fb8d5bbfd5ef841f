#pragma once

#include "codes/SettingCodes.h"
#include "model/AudioFileInfoModel.h"

#include <vector>

// Whether an audio stream can be copied (FAST) or must be re-encoded
// (CONVERT), and the mode chosen for the owner's whole list.
class AudioProcessModeValidator
{
public:
    // [FAST if the record can be stream-copied], then CONVERT.
    std::vector<ProcessModeType> getSupportedProcessList(const AudioFileInfoModel &model) const;
    // [FAST if any record can be stream-copied], then CONVERT.
    std::vector<ProcessModeType>
    getSupportedProcessList(const std::vector<AudioFileInfoModel> &models) const;
    ProcessModeType getRecommendedProcessMode(const AudioFileInfoModel &model) const;
    // CONVERT for an empty list.
    ProcessModeType getRecommendedProcessMode(const std::vector<AudioFileInfoModel> &models) const;

    ProcessModeType getSelectedProcessMode() const { return m_selectedProcessMode; }
    void setSelectedProcessMode(ProcessModeType mode) { m_selectedProcessMode = mode; }
    void setProcessMode(AudioFileInfoModel &model, ProcessModeType mode) const;

private:
    static bool canCopy(const AudioFileInfoModel &model);
    static bool anyCanCopy(const std::vector<AudioFileInfoModel> &models);

    ProcessModeType m_selectedProcessMode = ProcessModeType::FAST;
};
