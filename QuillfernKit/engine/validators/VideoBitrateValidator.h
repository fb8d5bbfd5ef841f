#pragma once

#include "codes/SettingCodes.h"
#include "model/VideoFileInfoModel.h"

#include <initializer_list>
#include <utility>

// The highest video bitrate (kbit/s) each codec, profile and level allows; the
// lowest is always 1. With the flag set the writes skip the range.
class VideoBitrateValidator
{
public:
    // (lowest, highest), both inclusive.
    using BitrateRange = std::pair<int, int>;

    BitrateRange getSupportedVideoBitrateRange(const VideoFileInfoModel &model) const;
    bool isPossibleSelectedOrOriginal(const BitrateRange &range, int kbps) const;
    int getRecommendedBitrateForResolution(ResolutionType resolution) const;
    int getRecommendedBitrate(const VideoFileInfoModel &model, bool flag) const;
    void setVideoBitrate(VideoFileInfoModel &model, int kbps, bool flag) const;
    void setVideoBitrateFromPercentage(VideoFileInfoModel &model, int percentage, bool flag) const;

    BitrateRange getRangeForH264(EncodingLevelType level) const;
    BitrateRange getRangeForH265(EncodingProfileType profile, EncodingLevelType level) const;
    BitrateRange getRangeForMAINProfileCodecH265(EncodingLevelType level) const;
    BitrateRange getRangeForHIGHProfileCodecH265(EncodingLevelType level) const;
    BitrateRange getRangeForAV1(EncodingProfileType profile, EncodingLevelType level) const;
    BitrateRange getRangeForMAINProfileCodecAV1(EncodingLevelType level) const;
    BitrateRange getRangeForHIGHProfileCodecAV1(EncodingLevelType level) const;
    BitrateRange getRangeForVP9(EncodingLevelType level) const;
    BitrateRange getRangeForMPEG_2(EncodingProfileType profile, EncodingLevelType level) const;
    BitrateRange getRangeForSIMPLEProfileCodecMPEG_2(EncodingLevelType level) const;
    BitrateRange getRangeForMAINProfileCodecMPEG_2(EncodingLevelType level) const;
    BitrateRange getRangeFor_422PProfileCodecMPEG_2(EncodingLevelType level) const;
    BitrateRange getRangeForMPEG_4(EncodingProfileType profile, EncodingLevelType level) const;
    BitrateRange getRangeForSIMPLEProfileCodecMPEG_4(EncodingLevelType level) const;
    BitrateRange getRangeForADVANCEProfileCodecMPEG_4(EncodingLevelType level) const;

private:
    struct LevelCeiling
    {
        EncodingLevelType level;
        int highest;
    };
    // (1, the ceiling of the level), or (1, otherLevels) for a level not listed.
    static BitrateRange lookUp(EncodingLevelType level, std::initializer_list<LevelCeiling> table,
                               int otherLevels);
};
