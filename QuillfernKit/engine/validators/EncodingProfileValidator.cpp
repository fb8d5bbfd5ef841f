#include "validators/EncodingProfileValidator.h"

#include "validators/Recommendation.h"

using V = VideoCodecType;
using Pr = EncodingProfileType;

std::vector<EncodingProfileType>
EncodingProfileValidator::getSupportedEncodingProfiles(const VideoFileInfoModel &model) const
{
    switch (model.getCodec().getSelectedCodec()) {
    case V::H264:
        return {Pr::AUTO, Pr::BASELINE, Pr::MAIN, Pr::HIGH, Pr::HIGH422, Pr::HIGH444P};
    case V::H265:
        return {Pr::AUTO,       Pr::MAIN,       Pr::MAIN10,
                Pr::MAIN422_10, Pr::MAIN444_10, Pr::MAIN_STILL_PICTURE};
    case V::AV1:
        return {Pr::AUTO, Pr::MAIN, Pr::HIGH};
    case V::VP9:
        return {Pr::AUTO, Pr::PROFILE_0, Pr::PROFILE_1, Pr::PROFILE_2, Pr::PROFILE_3};
    case V::MPEG4:
        return {Pr::AUTO, Pr::SIMPLE, Pr::SIMPLE_SCALABLE, Pr::ADVANCED};
    case V::MPEG2VIDEO:
        return {Pr::AUTO, Pr::SIMPLE, Pr::MAIN, Pr::HIGH};
    default:
        return {Pr::AUTO};
    }
}

EncodingProfileType EncodingProfileValidator::fallBackProfile(VideoCodecType codec)
{
    switch (codec) {
    case V::H264:
    case V::H265:
    case V::AV1:
        return Pr::HIGH;
    case V::VP9:
        return Pr::PROFILE_3;
    case V::MPEG4:
        return Pr::SIMPLE_SCALABLE;
    case V::MPEG2VIDEO:
        return Pr::MAIN;
    default:
        return Pr::AUTO;
    }
}

bool EncodingProfileValidator::isPossibleSelectedOrOriginal(
    const std::vector<EncodingProfileType> &profiles, EncodingProfileType profile) const
{
    return Recommendation::contains(profiles, profile);
}

EncodingProfileType
EncodingProfileValidator::getRecommendedEncodingProfile(const VideoFileInfoModel &model) const
{
    const EncodingProfile &profile = model.getEncodingProfile();
    return Recommendation::pick(
        getSupportedEncodingProfiles(model), profile.getSelectedEncodingProfile(),
        profile.getOriginalEncodingProfile(), fallBackProfile(model.getCodec().getSelectedCodec()));
}

void EncodingProfileValidator::setEncodingProfile(VideoFileInfoModel &model,
                                                  EncodingProfileType profile) const
{
    model.getEncodingProfile().setSelectedEncodingProfile(profile);
}
