#pragma once

#include "codes/SettingCodes.h"
#include "model/ResolutionModel.h"
#include "model/VideoFileInfoModel.h"

#include <initializer_list>
#include <vector>

// The frame rates an encoder level allows for the selected frame size. The
// checks of a typed frame rate are the only validators that tell the user:
// each refusal prints one line beginning "ERROR: " on standard output.
class FrameRateValidator
{
public:
    std::vector<FrameRateType> getSupportedFrameRates(const VideoFileInfoModel &model,
                                                      bool flag) const;
    // The steps at or under a ceiling (never original or custom).
    std::vector<FrameRateType> getFrameRateList(float ceiling) const;

    float getMaxFrameRateForH264(EncodingLevelType level, const ResolutionModel &frame) const;
    float getMaxFrameRateForH265(EncodingLevelType level, const ResolutionModel &frame) const;
    float getMaxFrameRateForAV1(EncodingLevelType level, const ResolutionModel &frame) const;
    float getMaxFrameRateForVP9(EncodingLevelType level, const ResolutionModel &frame) const;
    float getMaxFrameRateForMPEG_4(EncodingProfileType profile, EncodingLevelType level,
                                   const ResolutionModel &frame) const;
    float getMaxFrameRateForMPEG_4_SIMPLEProfile(EncodingLevelType level,
                                                 const ResolutionModel &frame) const;
    float getMaxFrameRateForMPEG_4_ADVANCEProfile(EncodingLevelType level,
                                                  const ResolutionModel &frame) const;
    float getMaxFrameRateForMPEG_2(EncodingProfileType profile, EncodingLevelType level,
                                   const ResolutionModel &frame) const;
    float getMaxFrameRateForMPEG_2_SIMPLEProfile(EncodingLevelType level,
                                                 const ResolutionModel &frame) const;
    float getMaxFrameRateForMPEG_2_MAINProfile(EncodingLevelType level,
                                               const ResolutionModel &frame) const;
    float getMaxFrameRateForMPEG_2_HIGHProfile(EncodingLevelType level,
                                               const ResolutionModel &frame) const;

    int getMaxSelectedResolution(const ResolutionModel &frame) const;
    int getMinSelectedResolution(const ResolutionModel &frame) const;
    // Frames per second of a step; the original step gives the record's own rate.
    float getFrameRateValueFromEnum(const VideoFileInfoModel &model, FrameRateType rate) const;

    bool validateFrameRateValue(const VideoFileInfoModel &model, int framesPerSecond) const;
    bool validateFrameRateLimitations(const VideoFileInfoModel &model, int framesPerSecond,
                                      bool flag) const;
    bool validateFrameRateInput(int framesPerSecond) const;
    // Always leaves the selected step at custom (552), whatever step is given.
    void setFrameRate(VideoFileInfoModel &model, float framesPerSecond, FrameRateType rate) const;
    bool isPossibleSelectedOrOriginal(const std::vector<FrameRateType> &rates,
                                      FrameRateType rate) const;
    FrameRateType getRecommendedFrameRate(const VideoFileInfoModel &model, bool flag) const;

private:
    struct SizeCeiling
    {
        int width;
        int height;
        float ceiling;
    };
    // The ceiling of the first row the frame fits in, else 30.
    float firstFit(const ResolutionModel &frame, std::initializer_list<SizeCeiling> rows) const;
    // The codec's own ceiling for the record; 0 when the codec has none.
    float codecCeiling(const VideoFileInfoModel &model) const;
    static void report(const char *message);
};
