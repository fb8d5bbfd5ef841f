#pragma once

#include "codes/SettingCodes.h"
#include "model/ResolutionModel.h"
#include "model/VideoFileInfoModel.h"

#include <initializer_list>
#include <vector>

// The frame sizes an encoder level allows: which output heights to offer and
// recommend, and whether a typed frame size is acceptable. With the flag set
// the level limits are skipped and fixed lists offered.
class ResolutionValidator
{
public:
    // The height of a step; 1080 for the original and custom steps.
    int getIntValueOfEnum(ResolutionType resolution) const;
    // The frame size for a step, in the original's proportions with even sides.
    ResolutionModel generateResolutionModel(const VideoFileInfoModel &model,
                                            ResolutionType resolution) const;
    int calculateWidthFromHeight(const ResolutionModel &model, int height) const;
    int calculateHeightFromWidth(const ResolutionModel &model, int width) const;
    void setResolution(VideoFileInfoModel &model, const ResolutionModel &size,
                       ResolutionType resolution) const;
    // Both sides even and positive.
    bool validateInputResolution(const ResolutionModel &size) const;

    ResolutionModel getMaxResLimit(const VideoFileInfoModel &model) const;
    ResolutionModel getH264ResLimit(EncodingLevelType level) const;
    ResolutionModel getH265ResLimit(EncodingLevelType level) const;
    ResolutionModel getAV1ResLimit(EncodingLevelType level) const;
    ResolutionModel getVP9ResLimit(EncodingLevelType level) const;
    ResolutionModel getMPEG4ResLimit(EncodingProfileType profile, EncodingLevelType level) const;
    ResolutionModel getMPEG4ResLimitSimpleProfile(EncodingLevelType level) const;
    ResolutionModel getMPEG4ResLimitAdvanceProfile(EncodingLevelType level) const;
    ResolutionModel getMPEG2ResLimit(EncodingProfileType profile, EncodingLevelType level) const;
    ResolutionModel getMPEG2ResLimitSimpleProfile(EncodingLevelType level) const;
    ResolutionModel getMPEG2ResLimitMainProfile(EncodingLevelType level) const;
    ResolutionModel getMPEG2ResLimitHighProfile(EncodingLevelType level) const;

    // Whether the frame, scaled to the given width, stays within the limit's
    // longer side.
    bool validateLimit(const ResolutionModel &limit, const ResolutionModel &frame, int size) const;
    bool isSupportedOriginalResolution(const VideoFileInfoModel &model) const;
    // The steps whose height is at most the given one, ascending.
    std::vector<ResolutionType> generateResolutionList(int height) const;
    std::vector<ResolutionType> getResList(const ResolutionModel &limit,
                                           const ResolutionModel &original) const;
    std::vector<ResolutionType> getSupportedResolutions(const VideoFileInfoModel &model,
                                                        bool flag) const;
    bool validateResolutionModel(const VideoFileInfoModel &model, const ResolutionModel &size,
                                 bool flag) const;
    bool isPossibleSelectedOrOriginal(const std::vector<ResolutionType> &resolutions,
                                      ResolutionType resolution) const;

    ResolutionType getRecommendedResolution(const VideoFileInfoModel &model, bool flag) const;
    ResolutionType getRecommendedResolutionForH264(EncodingLevelType level) const;
    ResolutionType getRecommendedResolutionForH265(EncodingLevelType level) const;
    ResolutionType getRecommendedResolutionForAV1_or_VP9(EncodingLevelType level) const;
    ResolutionType getRecommendedResolutionForMPEG_4(const VideoFileInfoModel &model) const;
    ResolutionType getRecommendedResolutionForMPEG_2(const VideoFileInfoModel &model) const;

private:
    struct LevelLimit
    {
        EncodingLevelType level;
        int width;
        int height;
    };
    struct LevelStep
    {
        EncodingLevelType level;
        ResolutionType resolution;
    };
    static ResolutionModel lookUp(EncodingLevelType level, std::initializer_list<LevelLimit> table,
                                  ResolutionModel otherLevels);
    static ResolutionType lookUp(EncodingLevelType level, std::initializer_list<LevelStep> table,
                                 ResolutionType otherLevels);
};
