#include "validators/FrameRateValidator.h"

#include "validators/Recommendation.h"

#include <algorithm>
#include <iostream>

using FR = FrameRateType;
using L = EncodingLevelType;
using Pr = EncodingProfileType;
using V = VideoCodecType;

namespace {

constexpr float kDefaultCeiling = 30.0F;

struct StepThreshold
{
    FR step;
    float framesPerSecond;
};

// Each step and the frames per second it stands for, in list order.
constexpr StepThreshold kSteps[] = {
    {FR::FPS_5, 5.0F},       {FR::FPS_7, 7.0F},   {FR::FPS_12, 12.0F},   {FR::FPS_15, 15.0F},
    {FR::FPS_23_98, 23.98F}, {FR::FPS_24, 24.0F}, {FR::FPS_25, 25.0F},   {FR::FPS_29_75, 29.75F},
    {FR::FPS_29_97, 29.97F}, {FR::FPS_30, 30.0F}, {FR::FPS_40, 40.0F},   {FR::FPS_50, 50.0F},
    {FR::FPS_60, 60.0F},     {FR::FPS_72, 72.0F}, {FR::FPS_120, 120.0F}, {FR::FPS_240, 240.0F},
    {FR::FPS_300, 300.0F},
};

} // namespace

void FrameRateValidator::report(const char *message)
{
    std::cout << message << std::endl;
}

int FrameRateValidator::getMaxSelectedResolution(const ResolutionModel &frame) const
{
    return std::max(frame.getWidth(), frame.getHeight());
}

int FrameRateValidator::getMinSelectedResolution(const ResolutionModel &frame) const
{
    return std::min(frame.getWidth(), frame.getHeight());
}

float FrameRateValidator::firstFit(const ResolutionModel &frame,
                                   std::initializer_list<SizeCeiling> rows) const
{
    for (const SizeCeiling &row : rows) {
        if (getMaxSelectedResolution(frame) <= row.width &&
            getMinSelectedResolution(frame) <= row.height) {
            return row.ceiling;
        }
    }
    return kDefaultCeiling;
}

float FrameRateValidator::getMaxFrameRateForH264(L level, const ResolutionModel &frame) const
{
    switch (level) {
    case L::LEVEL_2_0:
        return firstFit(frame, {{320, 240, 36.0F}});
    case L::LEVEL_2_1:
        return firstFit(frame, {{480, 352, 30.0F}, {576, 352, 25.0F}});
    case L::LEVEL_2_2:
        return firstFit(
            frame, {{480, 352, 30.7F}, {576, 352, 25.6F}, {720, 480, 15.0F}, {720, 576, 12.5F}});
    case L::LEVEL_3_0:
        return firstFit(
            frame, {{480, 352, 61.4F}, {576, 352, 51.1F}, {720, 480, 30.0F}, {720, 576, 25.0F}});
    case L::LEVEL_3_1:
        return firstFit(frame, {{720, 480, 80.0F}, {720, 576, 66.7F}});
    case L::LEVEL_3_2:
        return firstFit(frame, {{1280, 720, 60.0F}, {1280, 1024, 42.2F}});
    case L::LEVEL_4_0:
    case L::LEVEL_4_1:
        return firstFit(frame, {{1280, 720, 68.3F}, {1920, 1080, 30.1F}});
    case L::LEVEL_4_2:
        return firstFit(frame, {{1280, 720, 145.1F}, {1920, 1080, 64.0F}, {2048, 1080, 60.0F}});
    case L::LEVEL_5_0:
        return firstFit(frame, {{1920, 1080, 72.3F},
                                {2048, 1024, 72.0F},
                                {2048, 1080, 67.8F},
                                {2560, 1920, 30.7F},
                                {3672, 1536, 26.7F}});
    case L::LEVEL_5_1:
        return firstFit(frame, {{1920, 1080, 120.5F},
                                {2560, 1920, 51.2F},
                                {3840, 2160, 31.7F},
                                {4096, 2048, 30.0F},
                                {4096, 2160, 28.5F},
                                {4096, 2304, 26.7F}});
    case L::LEVEL_5_2:
        return firstFit(frame, {{1920, 1080, 172.0F},
                                {2560, 1920, 108.0F},
                                {3840, 2160, 66.8F},
                                {4096, 2048, 63.3F},
                                {4096, 2160, 60.0F},
                                {4096, 2304, 56.3F}});
    case L::LEVEL_6_0:
        return firstFit(frame, {{3840, 2160, 128.9F}, {7680, 4320, 32.2F}, {8192, 4320, 30.2F}});
    case L::LEVEL_6_1:
        return firstFit(frame, {{3840, 2160, 257.9F}, {7680, 4320, 64.5F}, {8192, 4320, 60.4F}});
    case L::LEVEL_6_2:
        return firstFit(frame, {{3840, 2160, 300.0F}, {7680, 4320, 128.9F}, {8192, 4320, 120.9F}});
    default:
        return kDefaultCeiling;
    }
}

float FrameRateValidator::getMaxFrameRateForH265(L level, const ResolutionModel &frame) const
{
    switch (level) {
    case L::LEVEL_2_0:
        return firstFit(frame, {{176, 144, 100.0F}});
    case L::LEVEL_2_1:
        return firstFit(frame, {{352, 288, 60.0F}});
    case L::LEVEL_3_0:
        return firstFit(frame, {{640, 360, 67.5F}, {720, 576, 37.5F}});
    case L::LEVEL_3_1:
        return firstFit(frame, {{720, 576, 75.0F}, {960, 540, 60.0F}, {1280, 720, 33.7F}});
    case L::LEVEL_4_0:
        return firstFit(frame, {{1280, 720, 68.0F}, {1920, 1080, 32.0F}});
    case L::LEVEL_4_1:
        return firstFit(frame, {{1280, 720, 136.0F}, {1920, 1080, 64.0F}, {2048, 1080, 60.0F}});
    case L::LEVEL_5_0:
        return firstFit(frame, {{1920, 1080, 128.0F}, {3840, 2160, 32.0F}});
    case L::LEVEL_5_1:
        return firstFit(frame, {{1920, 1080, 256.0F}, {3840, 2160, 64.0F}, {4096, 2160, 60.0F}});
    case L::LEVEL_5_2:
        return firstFit(frame, {{1920, 1080, 300.0F}, {3840, 2160, 128.0F}, {4096, 2160, 120.0F}});
    case L::LEVEL_6_0:
        return firstFit(frame, {{3840, 2160, 128.0F}, {7680, 4320, 32.0F}});
    case L::LEVEL_6_1:
        return firstFit(frame, {{3840, 2160, 256.0F}, {7680, 4320, 64.0F}, {8192, 4320, 60.0F}});
    case L::LEVEL_6_2:
        return firstFit(frame, {{3840, 2160, 300.0F}, {7680, 4320, 128.0F}, {8192, 4320, 120.0F}});
    default:
        return kDefaultCeiling;
    }
}

float FrameRateValidator::getMaxFrameRateForAV1(L level, const ResolutionModel &frame) const
{
    switch (level) {
    case L::LEVEL_4_1:
        return firstFit(frame, {{1920, 1080, 60.0F}});
    case L::LEVEL_5_1:
        return firstFit(frame, {{3840, 2160, 60.0F}});
    case L::LEVEL_5_2:
    case L::LEVEL_5_3:
        return firstFit(frame, {{3840, 2160, 120.0F}});
    case L::LEVEL_6_1:
        return firstFit(frame, {{7680, 4320, 60.0F}});
    case L::LEVEL_6_2:
    case L::LEVEL_6_3:
        return firstFit(frame, {{7680, 4320, 120.0F}});
    default:
        return kDefaultCeiling;
    }
}

float FrameRateValidator::getMaxFrameRateForVP9(L level, const ResolutionModel &frame) const
{
    switch (level) {
    case L::LEVEL_4_1:
        return firstFit(frame, {{2048, 1088, 60.0F}});
    case L::LEVEL_5_1:
        return firstFit(frame, {{4096, 2176, 60.0F}});
    case L::LEVEL_5_2:
        return firstFit(frame, {{4096, 2176, 120.0F}});
    case L::LEVEL_6_1:
        return firstFit(frame, {{8192, 4352, 60.0F}});
    case L::LEVEL_6_2:
        return firstFit(frame, {{8192, 4352, 120.0F}});
    default:
        return kDefaultCeiling;
    }
}

float FrameRateValidator::getMaxFrameRateForMPEG_4_SIMPLEProfile(L level,
                                                                 const ResolutionModel &frame) const
{
    switch (level) {
    case L::LEVEL_2_0:
        return firstFit(frame, {{256, 192, 30.0F},
                                {288, 208, 25.0F},
                                {304, 192, 25.0F},
                                {304, 208, 24.0F},
                                {352, 288, 15.0F}});
    case L::LEVEL_5_0:
        return firstFit(frame, {{720, 480, 30.0F}, {720, 576, 25.0F}});
    default:
        return kDefaultCeiling;
    }
}

float FrameRateValidator::getMaxFrameRateForMPEG_4_ADVANCEProfile(
    L level, const ResolutionModel &frame) const
{
    if (level == L::LEVEL_2_0) {
        return firstFit(frame, {{256, 192, 30.0F},
                                {288, 208, 25.0F},
                                {304, 192, 25.0F},
                                {304, 208, 24.0F},
                                {352, 288, 15.0F}});
    }
    return kDefaultCeiling;
}

float FrameRateValidator::getMaxFrameRateForMPEG_4(Pr profile, L level,
                                                   const ResolutionModel &frame) const
{
    switch (profile) {
    case Pr::ADVANCED:
        return getMaxFrameRateForMPEG_4_ADVANCEProfile(level, frame);
    case Pr::SIMPLE:
    case Pr::SIMPLE_SCALABLE:
        return getMaxFrameRateForMPEG_4_SIMPLEProfile(level, frame);
    default:
        return kDefaultCeiling;
    }
}

float FrameRateValidator::getMaxFrameRateForMPEG_2_SIMPLEProfile(L level,
                                                                 const ResolutionModel &frame) const
{
    switch (level) {
    case L::LOW:
        return firstFit(frame, {{176, 144, 15.0F}});
    case L::MAIN:
        return firstFit(frame, {{320, 240, 24.0F}, {352, 288, 15.0F}});
    default:
        return kDefaultCeiling;
    }
}

float FrameRateValidator::getMaxFrameRateForMPEG_2_MAINProfile(L level,
                                                               const ResolutionModel &frame) const
{
    switch (level) {
    case L::MAIN:
        return firstFit(frame, {{720, 480, 30.0F}, {720, 576, 25.0F}});
    case L::HIGH:
        return firstFit(frame, {{1280, 720, 60.0F}});
    default:
        return kDefaultCeiling;
    }
}

float FrameRateValidator::getMaxFrameRateForMPEG_2_HIGHProfile(L level,
                                                               const ResolutionModel &frame) const
{
    return getMaxFrameRateForMPEG_2_MAINProfile(level, frame);
}

float FrameRateValidator::getMaxFrameRateForMPEG_2(Pr profile, L level,
                                                   const ResolutionModel &frame) const
{
    switch (profile) {
    case Pr::HIGH:
        return getMaxFrameRateForMPEG_2_HIGHProfile(level, frame);
    case Pr::MAIN:
        return getMaxFrameRateForMPEG_2_MAINProfile(level, frame);
    case Pr::SIMPLE:
        return getMaxFrameRateForMPEG_2_SIMPLEProfile(level, frame);
    default:
        return kDefaultCeiling;
    }
}

float FrameRateValidator::codecCeiling(const VideoFileInfoModel &model) const
{
    const L level = model.getEncodingLevel().getSelectedEncodingLevel();
    const Pr profile = model.getEncodingProfile().getSelectedEncodingProfile();
    const ResolutionModel &frame = model.getResolution().getSelectedResolution();
    switch (model.getCodec().getSelectedCodec()) {
    case V::H264:
        return getMaxFrameRateForH264(level, frame);
    case V::H265:
        return getMaxFrameRateForH265(level, frame);
    case V::AV1:
        return getMaxFrameRateForAV1(level, frame);
    case V::VP9:
        return getMaxFrameRateForVP9(level, frame);
    case V::MPEG4:
        return getMaxFrameRateForMPEG_4(profile, level, frame);
    case V::MPEG2VIDEO:
        return getMaxFrameRateForMPEG_2(profile, level, frame);
    default:
        return 0.0F;
    }
}

std::vector<FrameRateType> FrameRateValidator::getFrameRateList(float ceiling) const
{
    std::vector<FrameRateType> steps;
    if (ceiling < 12.0F) {
        return steps;
    }
    for (const StepThreshold &step : kSteps) {
        // 5, 7 and 12 come together, once the ceiling reaches 12.
        if (step.framesPerSecond <= 12.0F || ceiling >= step.framesPerSecond) {
            steps.push_back(step.step);
        }
    }
    return steps;
}

std::vector<FrameRateType>
FrameRateValidator::getSupportedFrameRates(const VideoFileInfoModel &model, bool flag) const
{
    if (flag) {
        return {FR::ORIGINAL,  FR::CUSTOM,    FR::FPS_23_98, FR::FPS_24, FR::FPS_25,
                FR::FPS_29_75, FR::FPS_29_97, FR::FPS_30,    FR::FPS_50, FR::FPS_60,
                FR::FPS_72,    FR::FPS_120,   FR::FPS_240,   FR::FPS_300};
    }
    switch (model.getCodec().getSelectedCodec()) {
    case V::VP8:
    case V::VP6:
    case V::MPEG1VIDEO:
    case V::FLV1:
    case V::WMV1:
    case V::WMV2:
        return getFrameRateList(60.0F);
    default:
        return getFrameRateList(codecCeiling(model));
    }
}

float FrameRateValidator::getFrameRateValueFromEnum(const VideoFileInfoModel &model,
                                                    FrameRateType rate) const
{
    if (rate == FR::ORIGINAL) {
        return model.getFrameRate().getOriginalFrameRate();
    }
    for (const StepThreshold &step : kSteps) {
        if (step.step == rate) {
            return step.framesPerSecond;
        }
    }
    return kDefaultCeiling;
}

bool FrameRateValidator::validateFrameRateValue(const VideoFileInfoModel &model,
                                                int framesPerSecond) const
{
    float ceiling = kDefaultCeiling;
    switch (model.getCodec().getSelectedCodec()) {
    case V::H264:
    case V::H265:
    case V::AV1:
    case V::VP9:
    case V::MPEG4:
    case V::MPEG2VIDEO:
        ceiling = codecCeiling(model);
        break;
    default:
        break;
    }
    return ceiling >= static_cast<float>(framesPerSecond);
}

bool FrameRateValidator::validateFrameRateLimitations(const VideoFileInfoModel &model,
                                                      int framesPerSecond, bool flag) const
{
    if (!flag && !validateFrameRateValue(model, framesPerSecond)) {
        report("ERROR: Frame rate is higher then the Codec/Profile/Level/Resolution requirement");
        return false;
    }
    if (model.getCodec().getSelectedCodec() == V::MPEG1VIDEO && framesPerSecond < 20) {
        report("ERROR: FrameRate: MPEG1 does not support FrameRate below");
        return false;
    }
    return true;
}

bool FrameRateValidator::validateFrameRateInput(int framesPerSecond) const
{
    if (framesPerSecond < 1) {
        report("ERROR: Frame rate can not be negative");
        return false;
    }
    if (framesPerSecond >= 1000) {
        report("ERROR: Invalid frame rate(High)");
        return false;
    }
    return true;
}

void FrameRateValidator::setFrameRate(VideoFileInfoModel &model, float framesPerSecond,
                                      FrameRateType) const
{
    model.getFrameRate().setSelectedFrameRate(framesPerSecond);
    model.getFrameRate().setSelectedFrameRateType(FR::CUSTOM);
}

bool FrameRateValidator::isPossibleSelectedOrOriginal(const std::vector<FrameRateType> &rates,
                                                      FrameRateType rate) const
{
    return Recommendation::contains(rates, rate);
}

FrameRateType FrameRateValidator::getRecommendedFrameRate(const VideoFileInfoModel &model,
                                                          bool flag) const
{
    const FrameRate &rate = model.getFrameRate();
    if (isPossibleSelectedOrOriginal(getSupportedFrameRates(model, flag),
                                     rate.getSelectedFrameRateType())) {
        return rate.getSelectedFrameRateType();
    }
    return rate.getOriginalFrameRateType();
}
