#include "validators/VideoBitrateValidator.h"

#include "model/BitrateHelper.h"

#include <algorithm>

using L = EncodingLevelType;
using Pr = EncodingProfileType;
using V = VideoCodecType;

VideoBitrateValidator::BitrateRange
VideoBitrateValidator::lookUp(EncodingLevelType level, std::initializer_list<LevelCeiling> table,
                              int otherLevels)
{
    for (const LevelCeiling &row : table) {
        if (row.level == level) {
            return {1, row.highest};
        }
    }
    return {1, otherLevels};
}

VideoBitrateValidator::BitrateRange VideoBitrateValidator::getRangeForH264(L level) const
{
    return lookUp(level,
                  {{L::LEVEL_2_0, 2000},
                   {L::LEVEL_2_1, 4000},
                   {L::LEVEL_2_2, 4000},
                   {L::LEVEL_3_0, 10000},
                   {L::LEVEL_3_1, 14000},
                   {L::LEVEL_3_2, 20000},
                   {L::LEVEL_4_0, 20000},
                   {L::LEVEL_4_1, 50000},
                   {L::LEVEL_4_2, 50000},
                   {L::LEVEL_5_0, 135000},
                   {L::LEVEL_5_1, 240000},
                   {L::LEVEL_5_2, 240000},
                   {L::LEVEL_6_0, 240000},
                   {L::LEVEL_6_1, 480000},
                   {L::LEVEL_6_2, 800000}},
                  5000);
}

VideoBitrateValidator::BitrateRange
VideoBitrateValidator::getRangeForMAINProfileCodecH265(L level) const
{
    return lookUp(level,
                  {{L::LEVEL_2_0, 1500},
                   {L::LEVEL_2_1, 3000},
                   {L::LEVEL_3_0, 6000},
                   {L::LEVEL_3_1, 10000},
                   {L::LEVEL_4_0, 12000},
                   {L::LEVEL_4_1, 20000},
                   {L::LEVEL_5_0, 25000},
                   {L::LEVEL_5_1, 40000},
                   {L::LEVEL_5_2, 60000},
                   {L::LEVEL_6_0, 60000},
                   {L::LEVEL_6_1, 120000},
                   {L::LEVEL_6_2, 240000}},
                  5000);
}

VideoBitrateValidator::BitrateRange
VideoBitrateValidator::getRangeForHIGHProfileCodecH265(L level) const
{
    return lookUp(level,
                  {{L::LEVEL_4_0, 30000},
                   {L::LEVEL_4_1, 50000},
                   {L::LEVEL_5_0, 100000},
                   {L::LEVEL_5_1, 160000},
                   {L::LEVEL_5_2, 240000},
                   {L::LEVEL_6_0, 240000},
                   {L::LEVEL_6_1, 480000},
                   {L::LEVEL_6_2, 800000}},
                  5000);
}

VideoBitrateValidator::BitrateRange VideoBitrateValidator::getRangeForH265(Pr profile,
                                                                           L level) const
{
    if (profile == Pr::MAIN) {
        return getRangeForMAINProfileCodecH265(level);
    }
    if (profile == Pr::HIGH) {
        return getRangeForHIGHProfileCodecH265(level);
    }
    return {1, 5000};
}

VideoBitrateValidator::BitrateRange
VideoBitrateValidator::getRangeForMAINProfileCodecAV1(L level) const
{
    return lookUp(level,
                  {{L::LEVEL_2_0, 1500},
                   {L::LEVEL_2_1, 3000},
                   {L::LEVEL_3_0, 6000},
                   {L::LEVEL_3_1, 10000},
                   {L::LEVEL_4_0, 12000},
                   {L::LEVEL_4_1, 20000},
                   {L::LEVEL_5_0, 30000},
                   {L::LEVEL_5_1, 40000},
                   {L::LEVEL_5_2, 60000},
                   {L::LEVEL_5_3, 60000},
                   {L::LEVEL_6_0, 60000},
                   {L::LEVEL_6_1, 100000},
                   {L::LEVEL_6_2, 160000},
                   {L::LEVEL_6_3, 160000}},
                  5000);
}

VideoBitrateValidator::BitrateRange
VideoBitrateValidator::getRangeForHIGHProfileCodecAV1(L level) const
{
    return lookUp(level,
                  {{L::LEVEL_4_0, 30000},
                   {L::LEVEL_4_1, 50000},
                   {L::LEVEL_5_0, 100000},
                   {L::LEVEL_5_1, 160000},
                   {L::LEVEL_5_2, 240000},
                   {L::LEVEL_5_3, 240000},
                   {L::LEVEL_6_0, 240000},
                   {L::LEVEL_6_1, 480000},
                   {L::LEVEL_6_2, 800000},
                   {L::LEVEL_6_3, 800000}},
                  5000);
}

VideoBitrateValidator::BitrateRange VideoBitrateValidator::getRangeForAV1(Pr profile, L level) const
{
    if (profile == Pr::MAIN) {
        return getRangeForMAINProfileCodecAV1(level);
    }
    if (profile == Pr::HIGH) {
        return getRangeForHIGHProfileCodecAV1(level);
    }
    return {1, 5000};
}

VideoBitrateValidator::BitrateRange VideoBitrateValidator::getRangeForVP9(L level) const
{
    return lookUp(level,
                  {{L::LEVEL_2_0, 1800},
                   {L::LEVEL_2_1, 3600},
                   {L::LEVEL_3_0, 7200},
                   {L::LEVEL_3_1, 12000},
                   {L::LEVEL_4_0, 18000},
                   {L::LEVEL_4_1, 30000},
                   {L::LEVEL_5_0, 60000},
                   {L::LEVEL_5_1, 120000},
                   {L::LEVEL_5_2, 180000},
                   {L::LEVEL_6_0, 180000},
                   {L::LEVEL_6_1, 240000},
                   {L::LEVEL_6_2, 480000}},
                  5000);
}

VideoBitrateValidator::BitrateRange
VideoBitrateValidator::getRangeForSIMPLEProfileCodecMPEG_2(L level) const
{
    return lookUp(level, {{L::LOW, 96}}, 384);
}

VideoBitrateValidator::BitrateRange
VideoBitrateValidator::getRangeForMAINProfileCodecMPEG_2(L level) const
{
    return lookUp(
        level, {{L::LOW, 4000}, {L::MAIN, 15000}, {L::HIGH_1440, 60000}, {L::HIGH, 80000}}, 5000);
}

VideoBitrateValidator::BitrateRange
VideoBitrateValidator::getRangeFor_422PProfileCodecMPEG_2(L level) const
{
    return lookUp(level, {{L::MAIN, 50000}, {L::HIGH_1440, 80000}, {L::HIGH, 300000}}, 5000);
}

VideoBitrateValidator::BitrateRange VideoBitrateValidator::getRangeForMPEG_2(Pr profile,
                                                                             L level) const
{
    switch (profile) {
    case Pr::SIMPLE:
        return getRangeForSIMPLEProfileCodecMPEG_2(level);
    case Pr::MAIN:
        return getRangeForMAINProfileCodecMPEG_2(level);
    case Pr::PROFILE_422P:
        return getRangeFor_422PProfileCodecMPEG_2(level);
    default:
        return {1, 5000};
    }
}

VideoBitrateValidator::BitrateRange
VideoBitrateValidator::getRangeForSIMPLEProfileCodecMPEG_4(L level) const
{
    return lookUp(
        level,
        {{L::LEVEL_2_0, 128}, {L::LEVEL_3_0, 384}, {L::LEVEL_5_0, 8000}, {L::LEVEL_6_0, 12000}},
        4000);
}

VideoBitrateValidator::BitrateRange
VideoBitrateValidator::getRangeForADVANCEProfileCodecMPEG_4(L level) const
{
    return lookUp(level,
                  {{L::LEVEL_2_0, 384},
                   {L::LEVEL_3B, 1500},
                   {L::LEVEL_3_0, 768},
                   {L::LEVEL_4_0, 3000},
                   {L::LEVEL_5_0, 8000}},
                  4000);
}

VideoBitrateValidator::BitrateRange VideoBitrateValidator::getRangeForMPEG_4(Pr profile,
                                                                             L level) const
{
    switch (profile) {
    case Pr::SIMPLE:
    case Pr::SIMPLE_SCALABLE:
        return getRangeForSIMPLEProfileCodecMPEG_4(level);
    case Pr::ADVANCED:
        return getRangeForADVANCEProfileCodecMPEG_4(level);
    default:
        return {1, 4000};
    }
}

VideoBitrateValidator::BitrateRange
VideoBitrateValidator::getSupportedVideoBitrateRange(const VideoFileInfoModel &model) const
{
    const Pr profile = model.getEncodingProfile().getSelectedEncodingProfile();
    const L level = model.getEncodingLevel().getSelectedEncodingLevel();
    switch (model.getCodec().getSelectedCodec()) {
    case V::H264:
        return getRangeForH264(level);
    case V::H265:
        return getRangeForH265(profile, level);
    case V::AV1:
        return getRangeForAV1(profile, level);
    case V::VP9:
        return getRangeForVP9(level);
    case V::VP8:
    case V::MPEG1VIDEO:
    case V::FLV1:
        return {1, 50000};
    case V::VP6:
    case V::WMV1:
    case V::WMV2:
        return {1, 30000};
    case V::MPEG4:
        return getRangeForMPEG_4(profile, level);
    case V::MPEG2VIDEO:
        return getRangeForMPEG_2(profile, level);
    default:
        return {1, 5000};
    }
}

bool VideoBitrateValidator::isPossibleSelectedOrOriginal(const BitrateRange &range, int kbps) const
{
    return range.first <= kbps && kbps <= range.second;
}

int VideoBitrateValidator::getRecommendedBitrateForResolution(ResolutionType resolution) const
{
    using Res = ResolutionType;
    switch (resolution) {
    case Res::P24:
    case Res::P36:
    case Res::P48:
    case Res::P72:
    case Res::P90:
        return 200;
    case Res::P120:
        return 300;
    case Res::P144:
        return 400;
    case Res::P240:
        return 500;
    case Res::P320:
    case Res::P360:
        return 800;
    case Res::P480:
        return 1200;
    case Res::P576:
        return 1300;
    case Res::P640:
        return 1500;
    case Res::P720:
        return 2500;
    case Res::P1440:
        return 9000;
    case Res::P2160:
        return 15000;
    case Res::P4320:
        return 30000;
    default:
        return 5000;
    }
}

int VideoBitrateValidator::getRecommendedBitrate(const VideoFileInfoModel &model, bool flag) const
{
    const BitrateRange range = getSupportedVideoBitrateRange(model);
    const VideoBitrate &bitrate = model.getBitrate();
    if (isPossibleSelectedOrOriginal(range, bitrate.getSelectedBitrate())) {
        return bitrate.getSelectedBitrate();
    }
    if (flag || isPossibleSelectedOrOriginal(range, bitrate.getOriginalBitrate())) {
        return bitrate.getOriginalBitrate();
    }
    return std::min(
        getRecommendedBitrateForResolution(model.getResolution().getSelectedResolutionType()),
        range.second);
}

void VideoBitrateValidator::setVideoBitrate(VideoFileInfoModel &model, int kbps, bool flag) const
{
    if (flag || isPossibleSelectedOrOriginal(getSupportedVideoBitrateRange(model), kbps)) {
        model.getBitrate().setSelectedBitrate(kbps);
    }
}

void VideoBitrateValidator::setVideoBitrateFromPercentage(VideoFileInfoModel &model, int percentage,
                                                          bool flag) const
{
    int kbps = BitrateHelper().calculateBitrateForPercentage(model.getBitrate(), percentage);
    if (!flag) {
        kbps = std::min(kbps, getSupportedVideoBitrateRange(model).second);
    }
    model.getBitrate().setSelectedPercentage(percentage);
    model.getBitrate().setSelectedBitrate(kbps);
}
