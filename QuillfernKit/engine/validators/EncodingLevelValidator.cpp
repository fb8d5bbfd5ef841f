#include "validators/EncodingLevelValidator.h"

#include "validators/Recommendation.h"

#include <algorithm>
#include <initializer_list>

using V = VideoCodecType;
using Pr = EncodingProfileType;
using L = EncodingLevelType;

namespace {

bool oneOf(Pr profile, std::initializer_list<Pr> profiles)
{
    return std::find(profiles.begin(), profiles.end(), profile) != profiles.end();
}

} // namespace

std::vector<EncodingLevelType> EncodingLevelValidator::furtherLevels(VideoCodecType codec,
                                                                     EncodingProfileType profile)
{
    switch (codec) {
    case V::H264:
        if (oneOf(profile,
                  {Pr::AUTO, Pr::BASELINE, Pr::MAIN, Pr::HIGH, Pr::HIGH422, Pr::HIGH444P})) {
            return {L::LEVEL_2_0, L::LEVEL_2_1, L::LEVEL_2_2, L::LEVEL_3_0, L::LEVEL_3_1,
                    L::LEVEL_3_2, L::LEVEL_4_0, L::LEVEL_4_1, L::LEVEL_4_2, L::LEVEL_5_0,
                    L::LEVEL_5_1, L::LEVEL_5_2, L::LEVEL_6_0, L::LEVEL_6_1, L::LEVEL_6_2};
        }
        break;
    case V::H265:
        if (oneOf(profile, {Pr::AUTO, Pr::MAIN, Pr::MAIN10, Pr::MAIN422_10, Pr::MAIN444_10,
                            Pr::MAIN_STILL_PICTURE})) {
            return {L::LEVEL_2_0, L::LEVEL_2_1, L::LEVEL_3_0, L::LEVEL_3_1,
                    L::LEVEL_4_0, L::LEVEL_4_1, L::LEVEL_5_0, L::LEVEL_5_1,
                    L::LEVEL_5_2, L::LEVEL_6_0, L::LEVEL_6_1, L::LEVEL_6_2};
        }
        break;
    case V::AV1:
        if (oneOf(profile, {Pr::AUTO, Pr::MAIN, Pr::HIGH})) {
            return {L::LEVEL_2_0, L::LEVEL_2_1, L::LEVEL_3_0, L::LEVEL_3_1, L::LEVEL_4_0,
                    L::LEVEL_4_1, L::LEVEL_4_2, L::LEVEL_5_0, L::LEVEL_5_1, L::LEVEL_5_2,
                    L::LEVEL_5_3, L::LEVEL_6_0, L::LEVEL_6_1, L::LEVEL_6_2, L::LEVEL_6_3};
        }
        break;
    case V::VP9:
        if (oneOf(profile,
                  {Pr::AUTO, Pr::PROFILE_0, Pr::PROFILE_1, Pr::PROFILE_2, Pr::PROFILE_3})) {
            return {L::LEVEL_2_0, L::LEVEL_2_1, L::LEVEL_3_0, L::LEVEL_3_1,
                    L::LEVEL_4_0, L::LEVEL_4_1, L::LEVEL_5_0, L::LEVEL_5_1,
                    L::LEVEL_5_2, L::LEVEL_6_0, L::LEVEL_6_1, L::LEVEL_6_2};
        }
        break;
    case V::MPEG4:
        switch (profile) {
        case Pr::AUTO:
            return {L::LEVEL_2_0, L::LEVEL_3_0, L::LEVEL_3B, L::LEVEL_4_0,
                    L::LEVEL_4A,  L::LEVEL_5_0, L::LEVEL_6_0};
        case Pr::SIMPLE:
            return {L::LEVEL_2_0, L::LEVEL_3_0, L::LEVEL_4A, L::LEVEL_5_0, L::LEVEL_6_0};
        case Pr::SIMPLE_SCALABLE:
            return {L::LEVEL_2_0, L::LEVEL_3_0, L::LEVEL_4_0, L::LEVEL_5_0, L::LEVEL_6_0};
        case Pr::ADVANCED:
            return {L::LEVEL_2_0, L::LEVEL_3_0, L::LEVEL_3B, L::LEVEL_4_0, L::LEVEL_5_0};
        default:
            break;
        }
        break;
    case V::MPEG2VIDEO:
        if (oneOf(profile, {Pr::AUTO, Pr::SIMPLE, Pr::MAIN, Pr::HIGH})) {
            return {L::LOW, L::MAIN, L::HIGH_1440, L::HIGH};
        }
        break;
    default:
        break;
    }
    return {};
}

std::vector<EncodingLevelType>
EncodingLevelValidator::getSupportedEncodingLevelList(const VideoFileInfoModel &model) const
{
    std::vector<EncodingLevelType> levels = {L::AUTO};
    const std::vector<EncodingLevelType> further =
        furtherLevels(model.getCodec().getSelectedCodec(),
                      model.getEncodingProfile().getSelectedEncodingProfile());
    levels.insert(levels.end(), further.begin(), further.end());
    return levels;
}

EncodingLevelType EncodingLevelValidator::fallBackLevel(VideoCodecType codec,
                                                        EncodingProfileType profile)
{
    switch (codec) {
    case V::H264:
        return L::LEVEL_4_2;
    case V::H265:
    case V::AV1:
    case V::VP9:
        return L::LEVEL_4_1;
    case V::MPEG4:
        switch (profile) {
        case Pr::SIMPLE:
            return L::LEVEL_6_0;
        case Pr::SIMPLE_SCALABLE:
            return L::LEVEL_3_0;
        case Pr::ADVANCED:
            return L::LEVEL_5_0;
        default:
            return L::AUTO;
        }
    case V::MPEG2VIDEO:
        switch (profile) {
        case Pr::SIMPLE:
            return L::MAIN;
        case Pr::MAIN:
        case Pr::PROFILE_422P:
            return L::HIGH;
        default:
            return L::AUTO;
        }
    default:
        return L::AUTO;
    }
}

bool EncodingLevelValidator::isPossibleSelectedOrOriginal(
    const std::vector<EncodingLevelType> &levels, EncodingLevelType level) const
{
    return Recommendation::contains(levels, level);
}

EncodingLevelType
EncodingLevelValidator::getRecommendedEncodingLevel(const VideoFileInfoModel &model) const
{
    const EncodingLevel &level = model.getEncodingLevel();
    return Recommendation::pick(
        getSupportedEncodingLevelList(model), level.getSelectedEncodingLevel(),
        level.getOriginalEncodingLevel(),
        fallBackLevel(model.getCodec().getSelectedCodec(),
                      model.getEncodingProfile().getSelectedEncodingProfile()));
}

void EncodingLevelValidator::setEncodingLevel(VideoFileInfoModel &model,
                                              EncodingLevelType level) const
{
    model.getEncodingLevel().setSelectedEncodingLevel(level);
}
