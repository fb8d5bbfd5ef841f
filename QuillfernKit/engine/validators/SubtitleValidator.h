#pragma once

#include "codes/SettingCodes.h"
#include "model/FileInfoModel.h"
#include "model/SubtitleInfoModel.h"

#include <vector>

// Which subtitle streams of a video file go into the output.
class SubtitleValidator
{
public:
    // The subtitle codecs a container holds; empty where it holds none.
    std::vector<SubtitleCodecType>
    getSupportedSubtitleCodecList(VideoFileFormatType container) const;
    // Copies of the file's entries; with onlyPseudoEntries just "NONE", "DEFAULT" and "ALL".
    std::vector<SubtitleInfoModel> getSupportedSubtitleList(const FileInfoModel &file,
                                                            bool onlyPseudoEntries) const;
    // A container without subtitles selects none.
    void updateSubtitleStatus(std::vector<SubtitleInfoModel> &subtitles,
                              VideoFileFormatType container) const;
    void selectNoSubtitle(std::vector<SubtitleInfoModel> &subtitles) const;
    void selectDefaultSubtitle(std::vector<SubtitleInfoModel> &subtitles) const;
    void selectAllSubtitle(std::vector<SubtitleInfoModel> &subtitles) const;
    // Positions outside the list are ignored.
    void selectSubtitle(std::vector<SubtitleInfoModel> &subtitles, int position) const;
    void deSelectSubtitle(std::vector<SubtitleInfoModel> &subtitles, int position) const;
};
