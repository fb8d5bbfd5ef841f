#include "EngineRulesRecords.h"

#include "validators/EncodingLevelValidator.h"
#include "validators/EncodingProfileValidator.h"
#include "validators/FlipValidator.h"
#include "validators/PixelFormatValidator.h"
#include "validators/RotationValidator.h"
#include "validators/VideoBitrateValidator.h"
#include "validators/VideoCodecValidator.h"
#include "validators/VideoCompressionValidator.h"
#include "validators/VideoFileFormatValidator.h"
#include "validators/VideoProcessModeValidator.h"
#include "validators/VideoQualityValidator.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace EngineRulesRecords;
using F = VideoFileFormatType;
using L = EncodingLevelType;
using Pr = EncodingProfileType;
using Res = ResolutionType;
using V = VideoCodecType;

namespace {

VideoFileInfoModel withProfiles(V codec, Pr selected, Pr original)
{
    VideoFileInfoModel model = video({codec});
    model.getEncodingProfile().setSelectedEncodingProfile(selected);
    model.getEncodingProfile().setOriginalEncodingProfile(original);
    return model;
}

TEST(EngineRulesVideoValidator, EveryContainerIsOffered)
{
    std::vector<int> expected;
    for (int c = 101; c <= 117; ++c) {
        expected.push_back(c);
    }
    VideoFileInfoModel model = video({V::WMV1});
    EXPECT_EQ(codes(VideoFileFormatValidator().getSupportedFormats(model)), expected);
    VideoFileFormatValidator().setFileFormat(model, F::WEBM);
    EXPECT_EQ(model.getFormat().getSelectedFormat(), F::WEBM);
    EXPECT_EQ(model.getFormat().getOriginalFormat(), F::MP4);
}

TEST(EngineRulesVideoValidator, CodecsPerContainer)
{
    const std::vector<std::pair<F, std::vector<int>>> cases = {
        {F::MP4, {153, 154, 159, 160, 161, 156, 155}},
        {F::MOV, {153, 154, 159, 160, 161, 157, 156, 155, 164}},
        {F::MKV, {153, 154, 159, 160, 161, 157, 156, 155}},
        {F::AVI, {153, 154, 159, 160, 161, 157, 156, 155, 162, 163}},
        {F::FLV, {164, 153}},
        {F::WMV, {166, 165, 153}},
        {F::WEBM, {156, 157, 155}},
        {F::THREE_GP, {153, 159}},
        {F::THREE_GPP, {153, 159}},
        {F::M4V, {153, 159}},
        {F::F4V, {153, 159}},
        {F::MPG, {160, 161, 154}},
        {F::MPEG, {160, 161, 154}},
        {F::VOB, {160, 161, 154}},
        {F::MTS, {153, 154, 159, 160, 161}},
        {F::TS, {153, 154, 159, 160, 161}},
        {F::MOD, {}},
        {static_cast<F>(300), {}},
    };
    for (const auto &[container, expected] : cases) {
        EXPECT_EQ(codes(VideoCodecValidator().getSupportedVideoCodecs(container)), expected)
            << "container " << code(container);
    }
}

TEST(EngineRulesVideoValidator, RecommendedCodecLooksOnlyAtTheOriginal)
{
    struct Case
    {
        F container;
        V selected;
        V original;
        V expected;
    };
    const std::vector<Case> cases = {
        {F::WEBM, V::H264, V::H264, V::VP9},       {F::WEBM, V::VP9, V::H264, V::VP9},
        {F::WEBM, V::VP8, V::H264, V::VP9},        {F::MOD, V::H264, V::H264, V::H264},
        {F::MP4, V::H264, V::VP9, V::VP9},         {F::FLV, V::FLV1, V::H264, V::H264},
        {F::FLV, V::H264, V::MPEG4, V::FLV1},      {F::WMV, V::H264, V::H265, V::WMV2},
        {F::MPG, V::H264, V::H264, V::MPEG2VIDEO}, {F::MPEG, V::H264, V::VP8, V::MPEG2VIDEO},
        {F::VOB, V::H264, V::H265, V::H265},       {F::VOB, V::H265, V::H264, V::MPEG2VIDEO},
        {F::MOV, V::H265, V::MJPEG, V::H264},      {F::THREE_GP, V::H264, V::COPY, V::H264},
    };
    for (const Case &c : cases) {
        VideoFileInfoModel model = video({c.original});
        model.getCodec().setSelectedCodec(c.selected);
        model.getFormat().setSelectedFormat(c.container);
        EXPECT_EQ(code(VideoCodecValidator().getRecommendedVideoCodec(model)), code(c.expected))
            << "container " << code(c.container) << ", original " << code(c.original);
    }
    VideoFileInfoModel model = video({V::H264});
    VideoCodecValidator().setVideoCodec(model, V::AV1);
    EXPECT_EQ(model.getCodec().getSelectedCodec(), V::AV1);
    EXPECT_EQ(model.getCodec().getOriginalCodec(), V::H264);
    EXPECT_TRUE(VideoCodecValidator().isPossibleSupportOriginal({V::AV1}, V::AV1));
    EXPECT_FALSE(VideoCodecValidator().isPossibleSupportOriginal({}, V::AV1));
}

TEST(EngineRulesVideoValidator, ProfilesPerCodecAndTheirRecommendation)
{
    struct Case
    {
        V codec;
        Pr selected;
        Pr original;
        std::vector<int> supported;
        Pr expected;
    };
    const std::vector<int> h264 = {601, 605, 606, 613, 615, 616};
    const std::vector<int> h265 = {601, 606, 608, 609, 610, 611};
    const std::vector<Case> cases = {
        {V::H264, Pr::HIGH, Pr::MAIN, h264, Pr::HIGH},
        {V::H264, Pr::SIMPLE, Pr::MAIN, h264, Pr::MAIN},
        {V::H264, Pr::SIMPLE, Pr::SIMPLE, h264, Pr::HIGH},
        {V::H264, Pr::HIGH10, Pr::HIGH10, h264, Pr::HIGH},
        // The H.265 fall-back is not in its own list.
        {V::H265, Pr::SIMPLE, Pr::SIMPLE, h265, Pr::HIGH},
        {V::H265, Pr::MAIN10, Pr::SIMPLE, h265, Pr::MAIN10},
        {V::AV1, Pr::PROFILE_0, Pr::PROFILE_0, {601, 606, 613}, Pr::HIGH},
        {V::VP9, Pr::MAIN, Pr::MAIN, {601, 618, 619, 620, 621}, Pr::PROFILE_3},
        {V::VP9, Pr::MAIN, Pr::PROFILE_1, {601, 618, 619, 620, 621}, Pr::PROFILE_1},
        {V::MPEG4, Pr::HIGH, Pr::HIGH, {601, 602, 603, 604}, Pr::SIMPLE_SCALABLE},
        {V::MPEG2VIDEO, Pr::BASELINE, Pr::BASELINE, {601, 602, 606, 613}, Pr::MAIN},
        {V::MPEG2VIDEO, Pr::PROFILE_422P, Pr::SIMPLE, {601, 602, 606, 613}, Pr::SIMPLE},
        {V::VP8, Pr::HIGH, Pr::HIGH, {601}, Pr::AUTO},
        {V::MJPEG, Pr::AUTO, Pr::HIGH, {601}, Pr::AUTO},
    };
    const EncodingProfileValidator validator;
    for (const Case &c : cases) {
        const VideoFileInfoModel model = withProfiles(c.codec, c.selected, c.original);
        EXPECT_EQ(codes(validator.getSupportedEncodingProfiles(model)), c.supported)
            << "codec " << code(c.codec);
        EXPECT_EQ(code(validator.getRecommendedEncodingProfile(model)), code(c.expected))
            << "codec " << code(c.codec) << ", selected " << code(c.selected);
    }
    VideoFileInfoModel model = video({});
    validator.setEncodingProfile(model, Pr::HIGH444P);
    EXPECT_EQ(model.getEncodingProfile().getSelectedEncodingProfile(), Pr::HIGH444P);
    EXPECT_EQ(model.getEncodingProfile().getOriginalEncodingProfile(), Pr::AUTO);
    EXPECT_TRUE(validator.isPossibleSelectedOrOriginal({Pr::MAIN}, Pr::MAIN));
}

TEST(EngineRulesVideoValidator, LevelsPerCodecAndProfile)
{
    const std::vector<int> h264 = {1001, 1002, 1003, 1004, 1006, 1007, 1008, 1010,
                                   1011, 1012, 1013, 1014, 1015, 1017, 1018, 1019};
    const std::vector<int> h265 = {1001, 1002, 1003, 1006, 1007, 1010, 1011,
                                   1013, 1014, 1015, 1017, 1018, 1019};
    const std::vector<int> av1 = {1001, 1002, 1003, 1006, 1007, 1010, 1011, 1012,
                                  1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020};
    const std::vector<int> mpeg2 = {1001, 1021, 1022, 1023, 1024};
    struct Case
    {
        V codec;
        Pr profile;
        std::vector<int> levels;
    };
    const std::vector<Case> cases = {
        {V::H264, Pr::AUTO, h264},
        {V::H264, Pr::BASELINE, h264},
        {V::H264, Pr::HIGH444P, h264},
        {V::H264, Pr::SIMPLE, {1001}},
        {V::H264, Pr::HIGH10, {1001}},
        {V::H265, Pr::MAIN_STILL_PICTURE, h265},
        {V::H265, Pr::MAIN10, h265},
        {V::H265, Pr::HIGH, {1001}},
        {V::AV1, Pr::HIGH, av1},
        {V::AV1, Pr::PROFILE_0, {1001}},
        {V::VP9, Pr::PROFILE_2, h265},
        {V::VP9, Pr::AUTO, h265},
        {V::VP9, Pr::MAIN, {1001}},
        {V::MPEG4, Pr::AUTO, {1001, 1002, 1006, 1005, 1010, 1009, 1013, 1017}},
        {V::MPEG4, Pr::SIMPLE, {1001, 1002, 1006, 1009, 1013, 1017}},
        {V::MPEG4, Pr::SIMPLE_SCALABLE, {1001, 1002, 1006, 1010, 1013, 1017}},
        {V::MPEG4, Pr::ADVANCED, {1001, 1002, 1006, 1005, 1010, 1013}},
        {V::MPEG4, Pr::MAIN, {1001}},
        {V::MPEG2VIDEO, Pr::HIGH, mpeg2},
        {V::MPEG2VIDEO, Pr::SIMPLE, mpeg2},
        {V::MPEG2VIDEO, Pr::PROFILE_422P, {1001}},
        {V::VP8, Pr::AUTO, {1001}},
        {V::COPY, Pr::AUTO, {1001}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(codes(EncodingLevelValidator().getSupportedEncodingLevelList(
                      withProfiles(c.codec, c.profile, c.profile))),
                  c.levels)
            << "codec " << code(c.codec) << ", profile " << code(c.profile);
    }
}

TEST(EngineRulesVideoValidator, RecommendedLevel)
{
    struct Case
    {
        V codec;
        Pr profile;
        L selected;
        L original;
        L expected;
    };
    const std::vector<Case> cases = {
        {V::H264, Pr::HIGH, L::LEVEL_3B, L::LEVEL_3B, L::LEVEL_4_2},
        {V::H264, Pr::HIGH, L::LEVEL_3B, L::LEVEL_3_1, L::LEVEL_3_1},
        {V::H264, Pr::HIGH, L::LEVEL_5_1, L::LEVEL_3_1, L::LEVEL_5_1},
        {V::H264, Pr::SIMPLE, L::LEVEL_5_1, L::LEVEL_3_1, L::LEVEL_4_2},
        {V::H265, Pr::MAIN, L::LEVEL_2_2, L::LEVEL_2_2, L::LEVEL_4_1},
        {V::AV1, Pr::MAIN, L::LOW, L::LOW, L::LEVEL_4_1},
        {V::VP9, Pr::PROFILE_0, L::LEVEL_4A, L::LEVEL_4A, L::LEVEL_4_1},
        {V::MPEG4, Pr::SIMPLE, L::LEVEL_4_0, L::LEVEL_4_0, L::LEVEL_6_0},
        {V::MPEG4, Pr::SIMPLE_SCALABLE, L::LEVEL_4A, L::LEVEL_4A, L::LEVEL_3_0},
        {V::MPEG4, Pr::ADVANCED, L::LEVEL_6_0, L::LEVEL_6_0, L::LEVEL_5_0},
        {V::MPEG4, Pr::AUTO, L::LEVEL_6_3, L::LEVEL_6_3, L::AUTO},
        {V::MPEG2VIDEO, Pr::SIMPLE, L::LEVEL_4_1, L::LEVEL_4_1, L::MAIN},
        {V::MPEG2VIDEO, Pr::MAIN, L::LEVEL_4_1, L::LEVEL_4_1, L::HIGH},
        {V::MPEG2VIDEO, Pr::PROFILE_422P, L::LEVEL_4_1, L::LEVEL_4_1, L::HIGH},
        {V::MPEG2VIDEO, Pr::HIGH, L::LEVEL_4_1, L::LEVEL_4_1, L::AUTO},
        {V::MPEG2VIDEO, Pr::HIGH, L::LEVEL_4_1, L::HIGH_1440, L::HIGH_1440},
        {V::VP8, Pr::AUTO, L::LEVEL_4_1, L::LEVEL_4_1, L::AUTO},
    };
    for (const Case &c : cases) {
        VideoFileInfoModel model = withProfiles(c.codec, c.profile, c.profile);
        model.getEncodingLevel().setSelectedEncodingLevel(c.selected);
        model.getEncodingLevel().setOriginalEncodingLevel(c.original);
        EXPECT_EQ(code(EncodingLevelValidator().getRecommendedEncodingLevel(model)),
                  code(c.expected))
            << "codec " << code(c.codec) << ", profile " << code(c.profile);
    }
    VideoFileInfoModel model = video({});
    EncodingLevelValidator().setEncodingLevel(model, L::LEVEL_6_2);
    EXPECT_EQ(model.getEncodingLevel().getSelectedEncodingLevel(), L::LEVEL_6_2);
    EXPECT_EQ(model.getEncodingLevel().getOriginalEncodingLevel(), L::AUTO);
}

TEST(EngineRulesVideoValidator, PixelFormatsPerCodecAndProfile)
{
    struct Case
    {
        V codec;
        Pr profile;
        std::vector<int> formats;
    };
    const std::vector<Case> cases = {
        {V::H264, Pr::AUTO, {0, 13, 22, 16, 23, 19, 24, 14, 17, 20, 7, 8, 10, 4, 5}},
        {V::H264, Pr::BASELINE, {0, 13, 22, 7, 10}},
        {V::H264, Pr::MAIN, {0, 13, 22, 7, 10}},
        {V::H264, Pr::HIGH, {0, 13, 22, 7, 10, 4}},
        {V::H264, Pr::HIGH10, {0, 13, 22, 14, 5}},
        {V::H264, Pr::HIGH422, {0, 16, 23, 17}},
        {V::H264, Pr::HIGH444P, {0, 19, 24, 20}},
        {V::H264, Pr::SIMPLE, {0}},
        {V::H265, Pr::AUTO, {0, 13, 22, 14, 17, 20, 7, 10}},
        {V::H265, Pr::MAIN, {0, 13, 22, 7, 10}},
        {V::H265, Pr::MAIN10, {0, 14}},
        {V::H265, Pr::MAIN422_10, {0, 17}},
        {V::H265, Pr::MAIN444_10, {0, 20}},
        {V::H265, Pr::MAIN_STILL_PICTURE, {0, 13, 22}},
        {V::H265, Pr::HIGH, {0, 13}},
        {V::AV1, Pr::AUTO, {0, 13, 14, 19, 20, 4}},
        {V::AV1, Pr::MAIN, {0, 13, 14, 4}},
        {V::AV1, Pr::HIGH, {0, 19, 20}},
        {V::AV1, Pr::PROFILE_1, {0, 13}},
        {V::VP9, Pr::PROFILE_0, {0, 13, 22, 7, 10}},
        {V::VP9, Pr::PROFILE_1, {0, 16, 23, 19, 24, 8, 4}},
        {V::VP9, Pr::PROFILE_2, {0, 14}},
        {V::VP9, Pr::PROFILE_3, {0, 17, 20, 9, 5}},
        {V::VP9, Pr::AUTO, {0, 13}},
        {V::MPEG2VIDEO, Pr::HIGH, {0, 13, 16}},
        {V::MPEG2VIDEO, Pr::MAIN, {0, 13}},
        {V::MPEG4, Pr::ADVANCED, {0, 13}},
        {V::VP8, Pr::AUTO, {0, 13}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(codes(PixelFormatValidator().getSupportedPixelFormats(
                      withProfiles(c.codec, c.profile, Pr::AUTO))),
                  c.formats)
            << "codec " << code(c.codec) << ", profile " << code(c.profile);
    }
}

TEST(EngineRulesVideoValidator, RecommendedPixelFormat)
{
    using Px = PixelFormatType;
    struct Case
    {
        V codec;
        Pr profile;
        Px selected;
        Px original;
        Px expected;
    };
    const std::vector<Case> cases = {
        {V::VP8, Pr::AUTO, Px::YUV422P, Px::YUV422P, Px::YUV420P},
        {V::H264, Pr::HIGH422, Px::YUV420P, Px::YUV420P, Px::YUV420P},
        {V::H264, Pr::HIGH422, Px::YUV420P, Px::YUVJ422P, Px::YUVJ422P},
        {V::H264, Pr::HIGH422, Px::YUV422P10LE, Px::YUVJ422P, Px::YUV422P10LE},
        {V::H265, Pr::MAIN10, Px::AUTO, Px::YUV420P, Px::AUTO},
    };
    for (const Case &c : cases) {
        VideoFileInfoModel model = withProfiles(c.codec, c.profile, c.profile);
        model.getPixelFormat().setSelectedPixelFormat(c.selected);
        model.getPixelFormat().setOriginalPixelFormat(c.original);
        EXPECT_EQ(code(PixelFormatValidator().getRecommendedPixelFormat(model)), code(c.expected))
            << "codec " << code(c.codec);
    }
    VideoFileInfoModel model = video({});
    PixelFormatValidator().setPixelFormat(model, Px::GBRP12LE);
    EXPECT_EQ(model.getPixelFormat().getSelectedPixelFormat(), Px::GBRP12LE);
    EXPECT_FALSE(PixelFormatValidator().isPossibleSelectesOrOriginal({Px::AUTO}, Px::GRAY));
}

TEST(EngineRulesVideoValidator, HighestBitratePerCodecProfileAndLevel)
{
    struct Case
    {
        V codec;
        Pr profile;
        L level;
        int highest;
    };
    const std::vector<Case> cases = {
        {V::H264, Pr::AUTO, L::LEVEL_2_0, 2000},
        {V::H264, Pr::HIGH, L::LEVEL_2_2, 4000},
        {V::H264, Pr::MAIN, L::LEVEL_3_0, 10000},
        {V::H264, Pr::AUTO, L::LEVEL_3_1, 14000},
        {V::H264, Pr::AUTO, L::LEVEL_4_0, 20000},
        {V::H264, Pr::AUTO, L::LEVEL_4_1, 50000},
        {V::H264, Pr::AUTO, L::LEVEL_5_0, 135000},
        {V::H264, Pr::AUTO, L::LEVEL_5_2, 240000},
        {V::H264, Pr::AUTO, L::LEVEL_6_1, 480000},
        {V::H264, Pr::AUTO, L::LEVEL_6_2, 800000},
        {V::H264, Pr::AUTO, L::AUTO, 5000},
        {V::H264, Pr::AUTO, L::LEVEL_3B, 5000},
        {V::H265, Pr::MAIN, L::LEVEL_2_0, 1500},
        {V::H265, Pr::MAIN, L::LEVEL_4_1, 20000},
        {V::H265, Pr::MAIN, L::LEVEL_5_0, 25000},
        {V::H265, Pr::MAIN, L::LEVEL_6_2, 240000},
        {V::H265, Pr::MAIN, L::LEVEL_2_2, 5000},
        {V::H265, Pr::HIGH, L::LEVEL_4_0, 30000},
        {V::H265, Pr::HIGH, L::LEVEL_5_1, 160000},
        {V::H265, Pr::HIGH, L::LEVEL_3_1, 5000},
        {V::H265, Pr::MAIN10, L::LEVEL_5_1, 5000},
        {V::AV1, Pr::MAIN, L::LEVEL_5_0, 30000},
        {V::AV1, Pr::MAIN, L::LEVEL_5_3, 60000},
        {V::AV1, Pr::MAIN, L::LEVEL_6_3, 160000},
        {V::AV1, Pr::HIGH, L::LEVEL_5_3, 240000},
        {V::AV1, Pr::HIGH, L::LEVEL_6_3, 800000},
        {V::AV1, Pr::AUTO, L::LEVEL_6_3, 5000},
        {V::VP9, Pr::PROFILE_2, L::LEVEL_2_0, 1800},
        {V::VP9, Pr::AUTO, L::LEVEL_4_1, 30000},
        {V::VP9, Pr::AUTO, L::LEVEL_6_2, 480000},
        {V::VP9, Pr::AUTO, L::LEVEL_5_3, 5000},
        {V::VP8, Pr::AUTO, L::LEVEL_6_2, 50000},
        {V::MPEG1VIDEO, Pr::AUTO, L::AUTO, 50000},
        {V::FLV1, Pr::AUTO, L::AUTO, 50000},
        {V::VP6, Pr::AUTO, L::AUTO, 30000},
        {V::WMV1, Pr::AUTO, L::AUTO, 30000},
        {V::WMV2, Pr::AUTO, L::AUTO, 30000},
        {V::MPEG4, Pr::SIMPLE, L::LEVEL_2_0, 128},
        {V::MPEG4, Pr::SIMPLE_SCALABLE, L::LEVEL_3_0, 384},
        {V::MPEG4, Pr::SIMPLE, L::LEVEL_6_0, 12000},
        {V::MPEG4, Pr::SIMPLE, L::LEVEL_4A, 4000},
        {V::MPEG4, Pr::ADVANCED, L::LEVEL_3B, 1500},
        {V::MPEG4, Pr::ADVANCED, L::LEVEL_3_0, 768},
        {V::MPEG4, Pr::ADVANCED, L::LEVEL_4_0, 3000},
        {V::MPEG4, Pr::ADVANCED, L::LEVEL_6_0, 4000},
        {V::MPEG4, Pr::AUTO, L::LEVEL_2_0, 4000},
        {V::MPEG2VIDEO, Pr::SIMPLE, L::LOW, 96},
        {V::MPEG2VIDEO, Pr::SIMPLE, L::MAIN, 384},
        {V::MPEG2VIDEO, Pr::SIMPLE, L::AUTO, 384},
        {V::MPEG2VIDEO, Pr::MAIN, L::LOW, 4000},
        {V::MPEG2VIDEO, Pr::MAIN, L::HIGH, 80000},
        {V::MPEG2VIDEO, Pr::MAIN, L::AUTO, 5000},
        {V::MPEG2VIDEO, Pr::PROFILE_422P, L::MAIN, 50000},
        {V::MPEG2VIDEO, Pr::PROFILE_422P, L::HIGH, 300000},
        {V::MPEG2VIDEO, Pr::PROFILE_422P, L::LOW, 5000},
        {V::MPEG2VIDEO, Pr::HIGH, L::HIGH, 5000},
        {V::MJPEG, Pr::AUTO, L::LEVEL_6_2, 5000},
        {V::COPY, Pr::AUTO, L::AUTO, 5000},
    };
    for (const Case &c : cases) {
        VideoFileInfoModel model = video({c.codec, c.profile, c.level});
        EXPECT_EQ(VideoBitrateValidator().getSupportedVideoBitrateRange(model),
                  (std::pair<int, int>{1, c.highest}))
            << "codec " << code(c.codec) << ", profile " << code(c.profile) << ", level "
            << code(c.level);
    }
}

TEST(EngineRulesVideoValidator, BitrateForEachResolutionStep)
{
    const std::vector<std::pair<Res, int>> cases = {
        {Res::P24, 200},     {Res::P90, 200},     {Res::P120, 300},    {Res::P144, 400},
        {Res::P240, 500},    {Res::P320, 800},    {Res::P360, 800},    {Res::P480, 1200},
        {Res::P576, 1300},   {Res::P640, 1500},   {Res::P720, 2500},   {Res::P1080, 5000},
        {Res::P1440, 9000},  {Res::P2160, 15000}, {Res::P4320, 30000}, {Res::ORIGINAL, 5000},
        {Res::CUSTOM, 5000},
    };
    for (const auto &[resolution, kbps] : cases) {
        EXPECT_EQ(VideoBitrateValidator().getRecommendedBitrateForResolution(resolution), kbps)
            << code(resolution);
    }
}

TEST(EngineRulesVideoValidator, RecommendedBitrate)
{
    struct Case
    {
        VideoSettings settings;
        bool flag;
        int expected;
    };
    const auto h264 = [](L level, int selected, int original, Res resolution) {
        return VideoSettings{V::H264, Pr::HIGH, level, selected, original, resolution};
    };
    const std::vector<Case> cases = {
        {h264(L::LEVEL_4_1, 60000, 8000, Res::P1080), false, 8000},
        {h264(L::LEVEL_4_1, 60000, 60000, Res::P1080), false, 5000},
        {h264(L::LEVEL_4_1, 40000, 60000, Res::P1080), false, 40000},
        {h264(L::LEVEL_2_0, 3000, 3000, Res::P240), false, 500},
        {h264(L::LEVEL_2_0, 3000, 3000, Res::P4320), false, 2000},
        {h264(L::LEVEL_4_1, 60000, 70000, Res::P1080), true, 70000},
        {h264(L::LEVEL_4_1, 100, 70000, Res::P1080), true, 100},
        {h264(L::LEVEL_4_1, 0, 70000, Res::P720), false, 2500},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(VideoBitrateValidator().getRecommendedBitrate(video(c.settings), c.flag),
                  c.expected)
            << "selected " << c.settings.selectedKbps << ", original " << c.settings.originalKbps
            << ", flag " << c.flag;
    }
}

TEST(EngineRulesVideoValidator, BitrateWrites)
{
    struct Case
    {
        const char *what;
        int originalKbps;
        L level;
        bool percentage;
        int value;
        bool flag;
        int selectedAfter;
        int percentageAfter;
    };
    // Every record starts with 1000 kbit/s selected at 100 %.
    const std::vector<Case> cases = {
        {"flag writes past the level", 8000, L::LEVEL_4_1, false, 70000, true, 70000, 100},
        {"no flag refuses past the level", 8000, L::LEVEL_4_1, false, 70000, false, 1000, 100},
        {"no flag takes the highest", 8000, L::LEVEL_4_1, false, 50000, false, 50000, 100},
        {"no flag refuses zero", 8000, L::LEVEL_4_1, false, 0, false, 1000, 100},
        {"half of 3000 at level 2.0", 3000, L::LEVEL_2_0, true, 50, false, 1500, 50},
        {"half of 8000 is capped at 2000", 8000, L::LEVEL_2_0, true, 50, false, 2000, 50},
        {"the flag lifts the cap", 8000, L::LEVEL_2_0, true, 50, true, 4000, 50},
        {"the lowest is not applied", 8000, L::LEVEL_2_0, true, 0, false, 0, 0},
        {"rounded toward zero", 333, L::LEVEL_2_0, true, 50, false, 166, 50},
    };
    const VideoBitrateValidator validator;
    for (const Case &c : cases) {
        VideoFileInfoModel model = video({V::H264, Pr::HIGH, c.level, 1000, c.originalKbps});
        if (c.percentage) {
            validator.setVideoBitrateFromPercentage(model, c.value, c.flag);
        } else {
            validator.setVideoBitrate(model, c.value, c.flag);
        }
        EXPECT_EQ(model.getBitrate().getSelectedBitrate(), c.selectedAfter) << c.what;
        EXPECT_EQ(model.getBitrate().getSelectedPercentage(), c.percentageAfter) << c.what;
        EXPECT_EQ(model.getBitrate().getOriginalBitrate(), c.originalKbps) << c.what;
        EXPECT_EQ(model.getBitrate().getSelectedBitrateType(), VideoBitrateType::KBPS_2500)
            << c.what;
    }
    EXPECT_TRUE(validator.isPossibleSelectedOrOriginal({1, 5}, 5));
    EXPECT_FALSE(validator.isPossibleSelectedOrOriginal({1, 5}, 6));
}

TEST(EngineRulesVideoValidator, FixedListsAndPlainWrites)
{
    VideoFileInfoModel model = video({V::MPEG2VIDEO});
    model.getVideoQuality().setSelectedVideoQuality(VideoQualityType::QUALITY_6);
    EXPECT_EQ(codes(VideoQualityValidator().getSupportedVideoQualityList(model)),
              (std::vector<int>{350, 355, 354, 353, 352, 351}));
    EXPECT_EQ(VideoQualityValidator().getRecommendedVideoQuality(model),
              VideoQualityType::QUALITY_6);
    VideoQualityValidator().setVideoQuality(model, VideoQualityType::QUALITY_2);
    EXPECT_EQ(model.getVideoQuality().getSelectedVideoQuality(), VideoQualityType::QUALITY_2);
    for (const V codec : {V::H264, V::H265, V::AV1}) {
        EXPECT_FALSE(VideoQualityValidator().doesCodecSupportVideoQuality(codec));
    }
    for (const V codec : {V::VP9, V::MPEG4, V::COPY, V::MJPEG}) {
        EXPECT_TRUE(VideoQualityValidator().doesCodecSupportVideoQuality(codec));
    }
    EXPECT_FALSE(VideoQualityValidator().updateVideoQualityStatus(model));
    model.getVideoCompression().enableCompression();
    EXPECT_TRUE(VideoQualityValidator().updateVideoQualityStatus(model));

    EXPECT_EQ(codes(RotationValidator().getSupportedRotationList(model)),
              (std::vector<int>{251, 252, 253, 254}));
    RotationValidator().setRotation(model, VideoRotationType::ROTATE_MINUS_270);
    EXPECT_EQ(RotationValidator().getRecommendedVideoRotation(model),
              VideoRotationType::ROTATE_MINUS_270);
    EXPECT_EQ(codes(FlipValidator().getSupportedFlipList(model)),
              (std::vector<int>{401, 403, 402}));
    FlipValidator().setFlip(model, VideoFlipType::HFLIP);
    EXPECT_EQ(FlipValidator().getRecommendedVideoFlip(model), VideoFlipType::HFLIP);
}

TEST(EngineRulesVideoValidator, CompressionWritesAreNotClamped)
{
    VideoCompressionValidator validator;
    EXPECT_EQ(validator.getMinCRFvalue(), 18);
    EXPECT_EQ(validator.getMaxCRFvalue(), 32);
    validator.getMaxCRFvalue() = 40;
    EXPECT_EQ(validator.getMaxCRFvalue(), 40);

    VideoFileInfoModel model = video({});
    validator.enableCompression(model);
    validator.enableHighQuality(model);
    validator.updateCRFvalue(model, 51);
    validator.updateVideoEncodingType(model, VideoEncodingType::X265);
    validator.updateEncodingPreset(model, PresetType::SLOW);
    const VideoCompression &compression = model.getVideoCompression();
    EXPECT_TRUE(compression.getCompressionStatus());
    EXPECT_TRUE(compression.getHighQualityCompressionStatus());
    EXPECT_EQ(model.getVideoCompression().getSelectedCRFvalue(), 51);
    EXPECT_EQ(model.getVideoCompression().getSelectedEncodingType(), VideoEncodingType::X265);
    EXPECT_EQ(model.getVideoCompression().getPreset(), PresetType::SLOW);
    validator.disableCompression(model);
    validator.disableHighQuality(model);
    EXPECT_FALSE(compression.getCompressionStatus());
    EXPECT_FALSE(compression.getHighQualityCompressionStatus());
}

TEST(EngineRulesVideoValidator, ProcessModeFollowsTheStreamCopyCheck)
{
    using P = ProcessModeType;
    const VideoFileInfoModel copyable = video({});
    VideoFileInfoModel flipped = video({});
    flipped.getVideoFlip().setSelectedVideoFlip(VideoFlipType::VFLIP);
    VideoFileInfoModel otherCodec = video({});
    otherCodec.getCodec().setSelectedCodec(V::H265);

    VideoProcessModeValidator validator;
    EXPECT_EQ(codes(validator.getSupportedProcessList(copyable)), (std::vector<int>{0, 1}));
    EXPECT_EQ(validator.getRecommendedProcessMode(copyable), P::FAST);
    EXPECT_EQ(codes(validator.getSupportedProcessList(flipped)), std::vector<int>{1});
    EXPECT_EQ(validator.getRecommendedProcessMode(otherCodec), P::CONVERT);
    EXPECT_EQ(validator.getRecommendedProcessMode(std::vector<VideoFileInfoModel>{}), P::CONVERT);
    EXPECT_EQ(codes(validator.getSupportedProcessList(std::vector<VideoFileInfoModel>{})),
              std::vector<int>{1});
    EXPECT_EQ(validator.getRecommendedProcessMode({flipped, copyable}), P::FAST);
    EXPECT_EQ(validator.getRecommendedProcessMode({flipped, otherCodec}), P::CONVERT);
    EXPECT_EQ(codes(validator.getSupportedProcessList({otherCodec, copyable})),
              (std::vector<int>{0, 1}));

    EXPECT_EQ(validator.getSelectedProcessMode(), P::FAST);
    validator.setSelectedProcessMode(P::CONVERT);
    EXPECT_EQ(validator.getSelectedProcessMode(), P::CONVERT);
    VideoFileInfoModel model = video({});
    validator.setProcessMode(model, P::CONVERT);
    EXPECT_EQ(model.getVideoProcessMode().getSelectedProcessMode(), P::CONVERT);
}

} // namespace
