#include "validators/ResolutionValidator.h"

#include "model/ResolutionHelper.h"
#include "translators/ResolutionTranslator.h"
#include "validators/Recommendation.h"

#include <algorithm>
#include <array>

using L = EncodingLevelType;
using Pr = EncodingProfileType;
using Res = ResolutionType;
using V = VideoCodecType;

namespace {

int longerSide(const ResolutionModel &size)
{
    return std::max(size.getWidth(), size.getHeight());
}

int shorterSide(const ResolutionModel &size)
{
    return std::min(size.getWidth(), size.getHeight());
}

const ResolutionModel kFullHd(1920, 1080);

} // namespace

ResolutionModel ResolutionValidator::lookUp(EncodingLevelType level,
                                            std::initializer_list<LevelLimit> table,
                                            ResolutionModel otherLevels)
{
    for (const LevelLimit &row : table) {
        if (row.level == level) {
            return ResolutionModel(row.width, row.height);
        }
    }
    return otherLevels;
}

ResolutionType ResolutionValidator::lookUp(EncodingLevelType level,
                                           std::initializer_list<LevelStep> table,
                                           ResolutionType otherLevels)
{
    for (const LevelStep &row : table) {
        if (row.level == level) {
            return row.resolution;
        }
    }
    return otherLevels;
}

int ResolutionValidator::getIntValueOfEnum(ResolutionType resolution) const
{
    return ResolutionTranslator().resolutionEnumToInt(resolution);
}

int ResolutionValidator::calculateWidthFromHeight(const ResolutionModel &model, int height) const
{
    return ResolutionHelper().calculateWidthFromHeight(model, height);
}

int ResolutionValidator::calculateHeightFromWidth(const ResolutionModel &model, int width) const
{
    return ResolutionHelper().calculateHeightFromWidth(model, width);
}

ResolutionModel ResolutionValidator::generateResolutionModel(const VideoFileInfoModel &model,
                                                             ResolutionType resolution) const
{
    const ResolutionModel &original = model.getResolution().getOriginalResolution();
    if (resolution == Res::ORIGINAL) {
        return original;
    }
    const int side = getIntValueOfEnum(resolution);
    if (original.getWidth() > original.getHeight()) {
        return ResolutionModel(calculateWidthFromHeight(original, side), side);
    }
    return ResolutionModel(side, calculateHeightFromWidth(original, side));
}

void ResolutionValidator::setResolution(VideoFileInfoModel &model, const ResolutionModel &size,
                                        ResolutionType resolution) const
{
    model.getResolution().setSelectedResolutionType(resolution);
    model.getResolution().setSelectedResolution(size);
}

bool ResolutionValidator::validateInputResolution(const ResolutionModel &size) const
{
    return size.getWidth() > 0 && size.getHeight() > 0 && size.getWidth() % 2 == 0 &&
           size.getHeight() % 2 == 0;
}

ResolutionModel ResolutionValidator::getH264ResLimit(L level) const
{
    return lookUp(level,
                  {{L::LEVEL_2_0, 352, 288},
                   {L::LEVEL_2_1, 352, 576},
                   {L::LEVEL_2_2, 720, 576},
                   {L::LEVEL_3B, 1920, 1080},
                   {L::LEVEL_3_0, 720, 576},
                   {L::LEVEL_3_1, 1280, 720},
                   {L::LEVEL_3_2, 1280, 1024},
                   {L::LEVEL_4A, 1920, 1080},
                   {L::LEVEL_4_0, 2048, 1024},
                   {L::LEVEL_4_1, 2048, 1024},
                   {L::LEVEL_4_2, 2048, 1080},
                   {L::LEVEL_5_0, 3672, 1536},
                   {L::LEVEL_5_1, 3672, 2304},
                   {L::LEVEL_5_2, 3672, 2304},
                   {L::LEVEL_5_3, 1920, 1080},
                   {L::LEVEL_6_0, 8192, 4320},
                   {L::LEVEL_6_1, 8192, 4320},
                   {L::LEVEL_6_2, 8192, 4320},
                   {L::LEVEL_6_3, 1920, 1080}},
                  kFullHd);
}

ResolutionModel ResolutionValidator::getH265ResLimit(L level) const
{
    return lookUp(level,
                  {{L::LEVEL_2_0, 352, 288},
                   {L::LEVEL_2_1, 640, 360},
                   {L::LEVEL_2_2, 1920, 1080},
                   {L::LEVEL_3B, 1920, 1080},
                   {L::LEVEL_3_0, 960, 540},
                   {L::LEVEL_3_1, 1280, 720},
                   {L::LEVEL_3_2, 1280, 1024},
                   {L::LEVEL_4A, 1920, 1080},
                   {L::LEVEL_4_0, 2048, 1024},
                   {L::LEVEL_4_1, 2048, 1024},
                   {L::LEVEL_4_2, 2048, 1080},
                   {L::LEVEL_5_0, 3672, 1536},
                   {L::LEVEL_5_1, 3672, 2304},
                   {L::LEVEL_5_2, 3672, 2304},
                   {L::LEVEL_5_3, 1920, 1080},
                   {L::LEVEL_6_0, 8192, 4320},
                   {L::LEVEL_6_1, 8192, 4320},
                   {L::LEVEL_6_2, 8192, 4320},
                   {L::LEVEL_6_3, 1920, 1080}},
                  kFullHd);
}

ResolutionModel ResolutionValidator::getAV1ResLimit(L level) const
{
    return lookUp(level,
                  {{L::LEVEL_2_0, 426, 240},
                   {L::LEVEL_2_1, 640, 360},
                   {L::LEVEL_2_2, 1920, 1080},
                   {L::LEVEL_3B, 1920, 1080},
                   {L::LEVEL_3_0, 854, 480},
                   {L::LEVEL_3_1, 1280, 720},
                   {L::LEVEL_3_2, 1920, 1080},
                   {L::LEVEL_4A, 1920, 1080},
                   {L::LEVEL_4_0, 1920, 1080},
                   {L::LEVEL_4_1, 1920, 1080},
                   {L::LEVEL_4_2, 1920, 1080},
                   {L::LEVEL_5_0, 3840, 2160},
                   {L::LEVEL_5_1, 3840, 2160},
                   {L::LEVEL_5_2, 3840, 2160},
                   {L::LEVEL_5_3, 3840, 2160},
                   {L::LEVEL_6_0, 7680, 4320},
                   {L::LEVEL_6_1, 7680, 4320},
                   {L::LEVEL_6_2, 7680, 4320},
                   {L::LEVEL_6_3, 7680, 4320}},
                  kFullHd);
}

ResolutionModel ResolutionValidator::getVP9ResLimit(L level) const
{
    return lookUp(level,
                  {{L::LEVEL_2_0, 480, 256},
                   {L::LEVEL_2_1, 640, 384},
                   {L::LEVEL_2_2, 1920, 1080},
                   {L::LEVEL_3B, 1920, 1080},
                   {L::LEVEL_3_0, 1080, 512},
                   {L::LEVEL_3_1, 1280, 768},
                   {L::LEVEL_3_2, 1920, 1080},
                   {L::LEVEL_4A, 1920, 1080},
                   {L::LEVEL_4_0, 2048, 1088},
                   {L::LEVEL_4_1, 2048, 1088},
                   {L::LEVEL_4_2, 1920, 1080},
                   {L::LEVEL_5_0, 4096, 2176},
                   {L::LEVEL_5_1, 4096, 2176},
                   {L::LEVEL_5_2, 4096, 2176},
                   {L::LEVEL_5_3, 1920, 1080},
                   {L::LEVEL_6_0, 8192, 4352},
                   {L::LEVEL_6_1, 8192, 4352},
                   {L::LEVEL_6_2, 8192, 4352},
                   {L::LEVEL_6_3, 1920, 1080}},
                  kFullHd);
}

ResolutionModel ResolutionValidator::getMPEG4ResLimitSimpleProfile(L level) const
{
    return lookUp(level,
                  {{L::LEVEL_2_0, 352, 288},
                   {L::LEVEL_3_0, 352, 288},
                   {L::LEVEL_4A, 640, 480},
                   {L::LEVEL_5_0, 720, 576}},
                  ResolutionModel(1280, 720));
}

ResolutionModel ResolutionValidator::getMPEG4ResLimitAdvanceProfile(L level) const
{
    return lookUp(level,
                  {{L::LEVEL_2_0, 352, 288},
                   {L::LEVEL_2_1, 720, 576},
                   {L::LEVEL_2_2, 720, 576},
                   {L::LEVEL_3B, 352, 288},
                   {L::LEVEL_3_0, 352, 288},
                   {L::LEVEL_3_1, 720, 576},
                   {L::LEVEL_3_2, 720, 576},
                   {L::LEVEL_4A, 720, 576},
                   {L::LEVEL_4_0, 352, 576}},
                  ResolutionModel(720, 576));
}

ResolutionModel ResolutionValidator::getMPEG4ResLimit(Pr profile, L level) const
{
    switch (profile) {
    case Pr::SIMPLE:
    case Pr::SIMPLE_SCALABLE:
        return getMPEG4ResLimitSimpleProfile(level);
    case Pr::ADVANCED:
        return getMPEG4ResLimitAdvanceProfile(level);
    default:
        return ResolutionModel(1080, 1920);
    }
}

ResolutionModel ResolutionValidator::getMPEG2ResLimitSimpleProfile(L level) const
{
    return lookUp(level, {{L::LOW, 176, 144}}, ResolutionModel(352, 288));
}

ResolutionModel ResolutionValidator::getMPEG2ResLimitMainProfile(L level) const
{
    return lookUp(level, {{L::LOW, 176, 144}, {L::MAIN, 352, 288}, {L::HIGH_1440, 1440, 1080}},
                  kFullHd);
}

ResolutionModel ResolutionValidator::getMPEG2ResLimitHighProfile(L level) const
{
    return lookUp(level, {{L::MAIN, 720, 576}, {L::HIGH_1440, 1440, 1080}}, kFullHd);
}

ResolutionModel ResolutionValidator::getMPEG2ResLimit(Pr profile, L level) const
{
    switch (profile) {
    case Pr::SIMPLE:
        return getMPEG2ResLimitSimpleProfile(level);
    case Pr::MAIN:
        return getMPEG2ResLimitMainProfile(level);
    case Pr::HIGH:
        return getMPEG2ResLimitHighProfile(level);
    default:
        return kFullHd;
    }
}

ResolutionModel ResolutionValidator::getMaxResLimit(const VideoFileInfoModel &model) const
{
    const L level = model.getEncodingLevel().getSelectedEncodingLevel();
    const Pr profile = model.getEncodingProfile().getSelectedEncodingProfile();
    switch (model.getCodec().getSelectedCodec()) {
    case V::H264:
        return getH264ResLimit(level);
    case V::H265:
        return getH265ResLimit(level);
    case V::AV1:
        return getAV1ResLimit(level);
    case V::VP9:
        return getVP9ResLimit(level);
    case V::MPEG4:
        return getMPEG4ResLimit(profile, level);
    case V::MPEG2VIDEO:
        return getMPEG2ResLimit(profile, level);
    case V::VP8:
    case V::VP6:
    case V::MPEG1VIDEO:
    case V::FLV1:
    case V::WMV1:
    case V::WMV2:
        return ResolutionModel(3672, 2304);
    default:
        return ResolutionModel(1080, 1920);
    }
}

bool ResolutionValidator::validateLimit(const ResolutionModel &limit, const ResolutionModel &frame,
                                        int size) const
{
    const int longest = longerSide(limit);
    return size <= longest && calculateHeightFromWidth(frame, size) <= longest;
}

bool ResolutionValidator::isSupportedOriginalResolution(const VideoFileInfoModel &model) const
{
    const ResolutionModel limit = getMaxResLimit(model);
    return validateLimit(limit, model.getResolution().getOriginalResolution(), shorterSide(limit));
}

std::vector<ResolutionType> ResolutionValidator::generateResolutionList(int height) const
{
    std::vector<ResolutionType> steps;
    for (auto code = static_cast<int>(Res::P24); code <= static_cast<int>(Res::P4320); ++code) {
        const auto step = static_cast<ResolutionType>(code);
        if (getIntValueOfEnum(step) <= height) {
            steps.push_back(step);
        }
    }
    return steps;
}

std::vector<ResolutionType> ResolutionValidator::getResList(const ResolutionModel &limit,
                                                            const ResolutionModel &original) const
{
    static constexpr std::array<int, 18> kHeights = {
        4320, 2160, 1440, 1080, 720, 640, 576, 480, 360, 320, 240, 144, 120, 90, 72, 48, 36, 24};
    for (const int height : kHeights) {
        if (validateLimit(limit, original, height)) {
            return generateResolutionList(height);
        }
    }
    return {};
}

std::vector<ResolutionType>
ResolutionValidator::getSupportedResolutions(const VideoFileInfoModel &model, bool flag) const
{
    if (flag) {
        std::vector<ResolutionType> steps = {Res::ORIGINAL, Res::CUSTOM};
        const std::vector<ResolutionType> heights = generateResolutionList(1440);
        steps.insert(steps.end(), heights.begin(), heights.end());
        return steps;
    }
    std::vector<ResolutionType> steps;
    if (isSupportedOriginalResolution(model)) {
        steps.push_back(Res::ORIGINAL);
    }
    steps.push_back(Res::CUSTOM);
    const std::vector<ResolutionType> heights =
        getResList(getMaxResLimit(model), model.getResolution().getOriginalResolution());
    steps.insert(steps.end(), heights.begin(), heights.end());
    return steps;
}

bool ResolutionValidator::validateResolutionModel(const VideoFileInfoModel &model,
                                                  const ResolutionModel &size, bool flag) const
{
    if (flag) {
        return true;
    }
    const ResolutionModel limit = getMaxResLimit(model);
    return longerSide(size) <= longerSide(limit) && shorterSide(size) <= shorterSide(limit);
}

bool ResolutionValidator::isPossibleSelectedOrOriginal(
    const std::vector<ResolutionType> &resolutions, ResolutionType resolution) const
{
    return Recommendation::contains(resolutions, resolution);
}

ResolutionType ResolutionValidator::getRecommendedResolutionForH264(L level) const
{
    return lookUp(level,
                  {{L::LEVEL_2_0, Res::P240},
                   {L::LEVEL_2_1, Res::P320},
                   {L::LEVEL_2_2, Res::P320},
                   {L::LEVEL_3B, Res::P1080},
                   {L::LEVEL_3_0, Res::P480},
                   {L::LEVEL_3_1, Res::P576},
                   {L::LEVEL_3_2, Res::P720}},
                  Res::P1080);
}

ResolutionType ResolutionValidator::getRecommendedResolutionForH265(L level) const
{
    return lookUp(level,
                  {{L::LEVEL_2_0, Res::P240},
                   {L::LEVEL_2_1, Res::P320},
                   {L::LEVEL_2_2, Res::P1080},
                   {L::LEVEL_3B, Res::P1080},
                   {L::LEVEL_3_0, Res::P576},
                   {L::LEVEL_3_1, Res::P720}},
                  Res::P1080);
}

ResolutionType ResolutionValidator::getRecommendedResolutionForAV1_or_VP9(L level) const
{
    return lookUp(level,
                  {{L::LEVEL_2_0, Res::P240},
                   {L::LEVEL_2_1, Res::P360},
                   {L::LEVEL_2_2, Res::P1080},
                   {L::LEVEL_3B, Res::P1080},
                   {L::LEVEL_3_0, Res::P480},
                   {L::LEVEL_3_1, Res::P720}},
                  Res::P1080);
}

ResolutionType
ResolutionValidator::getRecommendedResolutionForMPEG_4(const VideoFileInfoModel &model) const
{
    const L level = model.getEncodingLevel().getSelectedEncodingLevel();
    const Res original = model.getResolution().getOriginalResolutionType();
    switch (model.getEncodingProfile().getSelectedEncodingProfile()) {
    case Pr::ADVANCED:
        return lookUp(level,
                      {{L::LEVEL_2_0, Res::P144},
                       {L::LEVEL_3B, Res::P240},
                       {L::LEVEL_3_0, Res::P240},
                       {L::LEVEL_4_0, Res::P360},
                       {L::LEVEL_5_0, Res::P576}},
                      original);
    case Pr::SIMPLE_SCALABLE:
        return Res::P1080;
    case Pr::SIMPLE:
        return lookUp(level,
                      {{L::LEVEL_2_0, Res::P144},
                       {L::LEVEL_3_0, Res::P240},
                       {L::LEVEL_4A, Res::P480},
                       {L::LEVEL_5_0, Res::P576},
                       {L::LEVEL_6_0, Res::P720}},
                      original);
    default:
        return original;
    }
}

ResolutionType
ResolutionValidator::getRecommendedResolutionForMPEG_2(const VideoFileInfoModel &model) const
{
    const L level = model.getEncodingLevel().getSelectedEncodingLevel();
    switch (model.getEncodingProfile().getSelectedEncodingProfile()) {
    case Pr::PROFILE_422P:
        return lookUp(level, {{L::MAIN, Res::P576}}, Res::P1080);
    case Pr::MAIN:
        return lookUp(level, {{L::LOW, Res::P240}, {L::MAIN, Res::P576}}, Res::P1080);
    case Pr::SIMPLE:
        return lookUp(level, {{L::LOW, Res::P144}, {L::MAIN, Res::P240}},
                      model.getResolution().getOriginalResolutionType());
    default:
        return model.getResolution().getOriginalResolutionType();
    }
}

ResolutionType ResolutionValidator::getRecommendedResolution(const VideoFileInfoModel &model,
                                                             bool flag) const
{
    const Resolution &resolution = model.getResolution();
    if (isPossibleSelectedOrOriginal(getSupportedResolutions(model, flag),
                                     resolution.getSelectedResolutionType())) {
        return resolution.getSelectedResolutionType();
    }
    if (flag || isPossibleSelectedOrOriginal(getSupportedResolutions(model, false),
                                             resolution.getOriginalResolutionType())) {
        return resolution.getOriginalResolutionType();
    }
    const L level = model.getEncodingLevel().getSelectedEncodingLevel();
    switch (model.getCodec().getSelectedCodec()) {
    case V::VP8:
    case V::VP6:
    case V::MPEG1VIDEO:
    case V::FLV1:
    case V::WMV1:
    case V::WMV2:
        return Res::P1080;
    case V::H264:
        return getRecommendedResolutionForH264(level);
    case V::H265:
        return getRecommendedResolutionForH265(level);
    case V::AV1:
    case V::VP9:
        return getRecommendedResolutionForAV1_or_VP9(level);
    case V::MPEG4:
        return getRecommendedResolutionForMPEG_4(model);
    case V::MPEG2VIDEO:
        return getRecommendedResolutionForMPEG_2(model);
    default:
        return resolution.getOriginalResolutionType();
    }
}
