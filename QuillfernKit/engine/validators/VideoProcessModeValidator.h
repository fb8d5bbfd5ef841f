#pragma once

#include "codes/SettingCodes.h"
#include "model/VideoFileInfoModel.h"

#include <vector>

// Whether a picture stream can be copied (FAST) or must be re-encoded
// (CONVERT), and the mode chosen for the owner's whole list.
class VideoProcessModeValidator
{
public:
    // [FAST if the record can be stream-copied], then CONVERT.
    std::vector<ProcessModeType> getSupportedProcessList(const VideoFileInfoModel &model) const;
    // [FAST if any record can be stream-copied], then CONVERT.
    std::vector<ProcessModeType>
    getSupportedProcessList(const std::vector<VideoFileInfoModel> &models) const;
    ProcessModeType getRecommendedProcessMode(const VideoFileInfoModel &model) const;
    // CONVERT for an empty list.
    ProcessModeType getRecommendedProcessMode(const std::vector<VideoFileInfoModel> &models) const;

    ProcessModeType getSelectedProcessMode() const { return m_selectedProcessMode; }
    void setSelectedProcessMode(ProcessModeType mode) { m_selectedProcessMode = mode; }
    void setProcessMode(VideoFileInfoModel &model, ProcessModeType mode) const;

private:
    static bool canCopy(const VideoFileInfoModel &model);
    static bool anyCanCopy(const std::vector<VideoFileInfoModel> &models);

    ProcessModeType m_selectedProcessMode = ProcessModeType::FAST;
};
