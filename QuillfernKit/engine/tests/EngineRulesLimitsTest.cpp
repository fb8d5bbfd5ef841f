#include "EngineRulesRecords.h"

#include "validators/FrameRateValidator.h"
#include "validators/ResolutionValidator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace EngineRulesRecords;
using FR = FrameRateType;
using L = EncodingLevelType;
using Pr = EncodingProfileType;
using Res = ResolutionType;
using V = VideoCodecType;

namespace {

// A record whose original and selected frame are both width by height.
VideoFileInfoModel framed(V codec, Pr profile, L level, int width, int height,
                          Res step = Res::P1080)
{
    VideoFileInfoModel model = video({codec, profile, level, 2500, 2500, step});
    model.getResolution().setOriginalResolution(ResolutionModel(width, height));
    model.getResolution().setSelectedResolution(ResolutionModel(width, height));
    return model;
}

std::pair<int, int> sides(const ResolutionModel &size)
{
    return {size.getWidth(), size.getHeight()};
}

// What a call printed on standard output.
std::string printed(const std::function<void()> &call)
{
    testing::internal::CaptureStdout();
    call();
    return testing::internal::GetCapturedStdout();
}

std::vector<int> stepsUpTo(int lastCode, std::vector<int> head = {})
{
    for (int c = 1202; c <= lastCode; ++c) {
        head.push_back(c);
    }
    return head;
}

TEST(EngineRulesLimits, HeightOfEachStep)
{
    const std::vector<std::pair<Res, int>> cases = {
        {Res::P24, 24},        {Res::P36, 36},      {Res::P90, 90},     {Res::P320, 320},
        {Res::P576, 576},      {Res::P640, 640},    {Res::P1440, 1440}, {Res::P4320, 4320},
        {Res::ORIGINAL, 1080}, {Res::CUSTOM, 1080},
    };
    for (const auto &[step, height] : cases) {
        EXPECT_EQ(ResolutionValidator().getIntValueOfEnum(step), height) << code(step);
    }
}

TEST(EngineRulesLimits, FrameSizeForAStepKeepsTheProportions)
{
    struct Case
    {
        int width;
        int height;
        Res step;
        std::pair<int, int> expected;
    };
    const std::vector<Case> cases = {
        {1920, 1080, Res::P1080, {1920, 1080}},    {1080, 1920, Res::P1080, {1080, 1920}},
        {640, 480, Res::P1080, {1440, 1080}},      {1921, 1081, Res::P1080, {1918, 1080}},
        {1920, 1080, Res::P720, {1280, 720}},      {1080, 1920, Res::P720, {720, 1280}},
        {500, 500, Res::P480, {480, 480}},         {1920, 1080, Res::CUSTOM, {1920, 1080}},
        {1921, 1081, Res::ORIGINAL, {1921, 1081}},
    };
    const ResolutionValidator validator;
    for (const Case &c : cases) {
        const VideoFileInfoModel model = framed(V::H264, Pr::AUTO, L::AUTO, c.width, c.height);
        EXPECT_EQ(sides(validator.generateResolutionModel(model, c.step)), c.expected)
            << c.width << "x" << c.height << " at " << code(c.step);
    }
    EXPECT_EQ(validator.calculateWidthFromHeight(ResolutionModel(1080, 1920), 720), 404);
    EXPECT_EQ(validator.calculateHeightFromWidth(ResolutionModel(1920, 1080), 1280), 720);

    VideoFileInfoModel model = framed(V::H264, Pr::AUTO, L::AUTO, 1920, 1080);
    validator.setResolution(model, ResolutionModel(3, 5), Res::P36);
    EXPECT_EQ(sides(model.getResolution().getSelectedResolution()), (std::pair<int, int>{3, 5}));
    EXPECT_EQ(model.getResolution().getSelectedResolutionType(), Res::P36);
    EXPECT_EQ(sides(model.getResolution().getOriginalResolution()),
              (std::pair<int, int>{1920, 1080}));
}

TEST(EngineRulesLimits, TypedFrameSizes)
{
    struct Case
    {
        int width;
        int height;
        bool even;
        bool withinH264Level31;
    };
    const std::vector<Case> cases = {
        {1280, 720, true, true},   {720, 1280, true, true},    {1282, 720, true, false},
        {1280, 1000, true, false}, {1921, 1080, false, false}, {0, 1080, false, true},
        {-2, 4, false, true},      {2, 2, true, true},         {1280, 721, false, false},
    };
    const ResolutionValidator validator;
    const VideoFileInfoModel level31 = framed(V::H264, Pr::HIGH, L::LEVEL_3_1, 1920, 1080);
    for (const Case &c : cases) {
        const ResolutionModel size(c.width, c.height);
        EXPECT_EQ(validator.validateInputResolution(size), c.even) << c.width << "x" << c.height;
        EXPECT_EQ(validator.validateResolutionModel(level31, size, false), c.withinH264Level31)
            << c.width << "x" << c.height;
        EXPECT_TRUE(validator.validateResolutionModel(level31, size, true));
    }
}

TEST(EngineRulesLimits, FrameSizeLimitPerCodecProfileAndLevel)
{
    struct Case
    {
        V codec;
        Pr profile;
        L level;
        std::pair<int, int> limit;
    };
    const std::vector<Case> cases = {
        {V::H264, Pr::HIGH, L::LEVEL_2_0, {352, 288}},
        {V::H264, Pr::HIGH, L::LEVEL_2_1, {352, 576}},
        {V::H264, Pr::HIGH, L::LEVEL_3B, {1920, 1080}},
        {V::H264, Pr::HIGH, L::LEVEL_4_1, {2048, 1024}},
        {V::H264, Pr::HIGH, L::LEVEL_5_2, {3672, 2304}},
        {V::H264, Pr::HIGH, L::LEVEL_6_1, {8192, 4320}},
        {V::H264, Pr::HIGH, L::LEVEL_6_3, {1920, 1080}},
        {V::H264, Pr::HIGH, L::AUTO, {1920, 1080}},
        {V::H265, Pr::MAIN, L::LEVEL_2_1, {640, 360}},
        {V::H265, Pr::MAIN, L::LEVEL_3_0, {960, 540}},
        {V::H265, Pr::MAIN, L::LEVEL_2_2, {1920, 1080}},
        {V::AV1, Pr::MAIN, L::LEVEL_2_0, {426, 240}},
        {V::AV1, Pr::MAIN, L::LEVEL_3_0, {854, 480}},
        {V::AV1, Pr::MAIN, L::LEVEL_5_3, {3840, 2160}},
        {V::AV1, Pr::MAIN, L::LEVEL_6_3, {7680, 4320}},
        {V::VP9, Pr::AUTO, L::LEVEL_3_0, {1080, 512}},
        {V::VP9, Pr::AUTO, L::LEVEL_4_0, {2048, 1088}},
        {V::VP9, Pr::AUTO, L::LEVEL_6_0, {8192, 4352}},
        {V::VP9, Pr::AUTO, L::LEVEL_5_3, {1920, 1080}},
        {V::MPEG4, Pr::SIMPLE, L::LEVEL_4A, {640, 480}},
        {V::MPEG4, Pr::SIMPLE_SCALABLE, L::LEVEL_5_0, {720, 576}},
        {V::MPEG4, Pr::SIMPLE, L::LEVEL_6_0, {1280, 720}},
        {V::MPEG4, Pr::ADVANCED, L::LEVEL_3B, {352, 288}},
        {V::MPEG4, Pr::ADVANCED, L::LEVEL_4_0, {352, 576}},
        {V::MPEG4, Pr::ADVANCED, L::LEVEL_6_0, {720, 576}},
        {V::MPEG4, Pr::AUTO, L::LEVEL_2_0, {1080, 1920}},
        {V::MPEG2VIDEO, Pr::SIMPLE, L::LOW, {176, 144}},
        {V::MPEG2VIDEO, Pr::SIMPLE, L::HIGH, {352, 288}},
        {V::MPEG2VIDEO, Pr::MAIN, L::MAIN, {352, 288}},
        {V::MPEG2VIDEO, Pr::MAIN, L::HIGH, {1920, 1080}},
        {V::MPEG2VIDEO, Pr::HIGH, L::MAIN, {720, 576}},
        {V::MPEG2VIDEO, Pr::HIGH, L::LOW, {1920, 1080}},
        {V::MPEG2VIDEO, Pr::PROFILE_422P, L::LOW, {1920, 1080}},
        {V::VP8, Pr::AUTO, L::AUTO, {3672, 2304}},
        {V::WMV2, Pr::AUTO, L::AUTO, {3672, 2304}},
        {V::MJPEG, Pr::AUTO, L::LEVEL_6_2, {1080, 1920}},
        {V::COPY, Pr::AUTO, L::AUTO, {1080, 1920}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(sides(ResolutionValidator().getMaxResLimit(
                      framed(c.codec, c.profile, c.level, 1920, 1080))),
                  c.limit)
            << "codec " << code(c.codec) << ", profile " << code(c.profile) << ", level "
            << code(c.level);
    }
}

TEST(EngineRulesLimits, OfferedResolutions)
{
    struct Case
    {
        V codec;
        Pr profile;
        L level;
        int width;
        int height;
        bool flag;
        std::vector<int> offered;
    };
    const std::vector<Case> cases = {
        {V::H264, Pr::HIGH, L::LEVEL_3_1, 1920, 1080, false, stepsUpTo(1216, {1200, 1201})},
        {V::H264, Pr::HIGH, L::LEVEL_2_0, 640, 480, false, stepsUpTo(1210, {1200, 1201})},
        {V::H264, Pr::HIGH, L::LEVEL_2_0, 640, 480, true, stepsUpTo(1217, {1200, 1201})},
        {V::H264, Pr::HIGH, L::LEVEL_6_0, 320, 240, true, stepsUpTo(1217, {1200, 1201})},
        {V::H264, Pr::HIGH, L::LEVEL_6_0, 7680, 4320, false, stepsUpTo(1219, {1200, 1201})},
        // A portrait original taller than the limit's longer side is not offered.
        {V::H264, Pr::HIGH, L::LEVEL_4_1, 1000, 2050, false, stepsUpTo(1215, {1201})},
        {V::H264, Pr::HIGH, L::LEVEL_4_1, 2050, 1000, false, stepsUpTo(1217, {1200, 1201})},
        {V::MPEG2VIDEO, Pr::MAIN, L::LOW, 1920, 1080, false, stepsUpTo(1208, {1200, 1201})},
        // A frame this narrow fits the 352-pixel limit only at the smallest step.
        {V::H264, Pr::HIGH, L::LEVEL_2_0, 100, 1000, false, {1201, 1202}},
        {V::H264, Pr::HIGH, L::LEVEL_2_0, 100, 2000, false, {1201}},
    };
    const ResolutionValidator validator;
    for (const Case &c : cases) {
        const VideoFileInfoModel model = framed(c.codec, c.profile, c.level, c.width, c.height);
        EXPECT_EQ(codes(validator.getSupportedResolutions(model, c.flag)), c.offered)
            << "codec " << code(c.codec) << ", level " << code(c.level) << ", " << c.width << "x"
            << c.height << ", flag " << c.flag;
    }
}

TEST(EngineRulesLimits, OriginalFrameAgainstTheLimit)
{
    struct Case
    {
        L level;
        int width;
        int height;
        bool supported;
    };
    const std::vector<Case> cases = {
        {L::LEVEL_4_1, 2050, 1000, true}, {L::LEVEL_4_1, 1000, 2050, false},
        {L::LEVEL_4_1, 1024, 2048, true}, {L::LEVEL_2_0, 640, 480, true},
        {L::LEVEL_2_0, 100, 1000, false}, {L::LEVEL_3_1, 1920, 1080, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ResolutionValidator().isSupportedOriginalResolution(
                      framed(V::H264, Pr::HIGH, c.level, c.width, c.height)),
                  c.supported)
            << c.width << "x" << c.height << " at " << code(c.level);
    }
    const ResolutionValidator validator;
    const ResolutionModel limit(2048, 1024);
    EXPECT_TRUE(validator.validateLimit(limit, ResolutionModel(1920, 1080), 2048));
    EXPECT_FALSE(validator.validateLimit(limit, ResolutionModel(1920, 1080), 2050));
    EXPECT_FALSE(validator.validateLimit(limit, ResolutionModel(1000, 2050), 1024));
    EXPECT_EQ(codes(validator.generateResolutionList(100)),
              (std::vector<int>{1202, 1203, 1204, 1205, 1206}));
    EXPECT_TRUE(validator.generateResolutionList(23).empty());
}

TEST(EngineRulesLimits, RecommendedResolution)
{
    struct Case
    {
        V codec;
        Pr profile;
        L level;
        Res selected;
        Res original;
        bool flag;
        Res expected;
    };
    const std::vector<Case> cases = {
        {V::MPEG2VIDEO, Pr::MAIN, L::LOW, Res::P1080, Res::P1080, false, Res::P240},
        {V::MPEG2VIDEO, Pr::MAIN, L::LOW, Res::P144, Res::P1080, false, Res::P144},
        {V::MPEG2VIDEO, Pr::MAIN, L::LOW, Res::P1080, Res::P90, false, Res::P90},
        {V::MPEG2VIDEO, Pr::MAIN, L::LOW, Res::P1080, Res::P2160, true, Res::P1080},
        {V::MPEG2VIDEO, Pr::MAIN, L::LOW, Res::P2160, Res::P4320, true, Res::P4320},
        {V::MPEG2VIDEO, Pr::SIMPLE, L::LOW, Res::P1080, Res::P720, false, Res::P144},
        {V::MPEG2VIDEO, Pr::SIMPLE, L::HIGH, Res::P1080, Res::P720, false, Res::P720},
        {V::MPEG2VIDEO, Pr::PROFILE_422P, L::MAIN, Res::P4320, Res::P4320, false, Res::P576},
        {V::MPEG2VIDEO, Pr::HIGH, L::MAIN, Res::P1080, Res::P720, false, Res::P720},
        {V::H264, Pr::HIGH, L::LEVEL_2_0, Res::P1080, Res::P720, false, Res::P240},
        {V::H264, Pr::HIGH, L::LEVEL_3_0, Res::P1080, Res::P720, false, Res::P720},
        {V::H264, Pr::HIGH, L::LEVEL_3_0, Res::P1080, Res::P2160, false, Res::P480},
        {V::H264, Pr::HIGH, L::LEVEL_3_1, Res::P4320, Res::P2160, false, Res::P576},
        {V::H264, Pr::HIGH, L::LEVEL_3_2, Res::P4320, Res::P2160, false, Res::P720},
        {V::H264, Pr::HIGH, L::LEVEL_4_1, Res::P4320, Res::P2160, false, Res::P1080},
        {V::H265, Pr::MAIN, L::LEVEL_3_0, Res::P4320, Res::P2160, false, Res::P576},
        {V::H265, Pr::MAIN, L::LEVEL_2_1, Res::P4320, Res::P2160, false, Res::P320},
        {V::AV1, Pr::MAIN, L::LEVEL_2_1, Res::P4320, Res::P2160, false, Res::P360},
        {V::VP9, Pr::AUTO, L::LEVEL_3_1, Res::P4320, Res::P2160, false, Res::P720},
        {V::MPEG4, Pr::ADVANCED, L::LEVEL_2_0, Res::P1080, Res::P720, false, Res::P144},
        {V::MPEG4, Pr::ADVANCED, L::LEVEL_3_2, Res::P1080, Res::P720, false, Res::P720},
        {V::MPEG4, Pr::SIMPLE, L::LEVEL_4A, Res::P1080, Res::P720, false, Res::P480},
        {V::MPEG4, Pr::SIMPLE_SCALABLE, L::LEVEL_3_0, Res::P1080, Res::P720, false, Res::P1080},
        {V::MPEG4, Pr::AUTO, L::AUTO, Res::P4320, Res::P2160, false, Res::P2160},
        {V::VP8, Pr::AUTO, L::AUTO, Res::P4320, Res::P4320, false, Res::P1080},
        {V::COPY, Pr::AUTO, L::AUTO, Res::P4320, Res::P2160, false, Res::P2160},
    };
    for (const Case &c : cases) {
        VideoFileInfoModel model = framed(c.codec, c.profile, c.level, 1920, 1080);
        model.getResolution().setSelectedResolutionType(c.selected);
        model.getResolution().setOriginalResolutionType(c.original);
        EXPECT_EQ(code(ResolutionValidator().getRecommendedResolution(model, c.flag)),
                  code(c.expected))
            << "codec " << code(c.codec) << ", profile " << code(c.profile) << ", level "
            << code(c.level) << ", flag " << c.flag;
    }
}

TEST(EngineRulesLimits, FrameRateCeilingPerCodecLevelAndFrame)
{
    struct Case
    {
        V codec;
        Pr profile;
        L level;
        int width;
        int height;
        int lastOffered; // 0: nothing offered
        int highestAccepted;
    };
    const std::vector<Case> cases = {
        {V::H264, Pr::HIGH, L::LEVEL_4_1, 1920, 1080, 562, 30},
        {V::H264, Pr::HIGH, L::LEVEL_4_1, 1280, 720, 565, 68},
        {V::H264, Pr::HIGH, L::LEVEL_4_1, 2048, 1080, 562, 30},
        {V::H264, Pr::HIGH, L::LEVEL_2_1, 560, 320, 559, 25},
        {V::H264, Pr::HIGH, L::LEVEL_2_1, 320, 560, 559, 25},
        {V::H264, Pr::HIGH, L::LEVEL_2_1, 352, 288, 562, 30},
        {V::H264, Pr::HIGH, L::LEVEL_2_0, 320, 240, 562, 36},
        {V::H264, Pr::HIGH, L::LEVEL_2_2, 720, 576, 555, 12},
        {V::H264, Pr::HIGH, L::LEVEL_5_2, 4096, 2160, 565, 60},
        {V::H264, Pr::HIGH, L::LEVEL_6_2, 3840, 2160, 569, 300},
        {V::H264, Pr::HIGH, L::AUTO, 1920, 1080, 562, 30},
        {V::H265, Pr::MAIN, L::LEVEL_4_1, 1920, 1080, 565, 64},
        {V::H265, Pr::MAIN, L::LEVEL_2_0, 176, 144, 566, 100},
        {V::H265, Pr::MAIN, L::LEVEL_3_1, 1280, 720, 562, 33},
        {V::AV1, Pr::MAIN, L::LEVEL_4_1, 1920, 1080, 565, 60},
        {V::AV1, Pr::MAIN, L::LEVEL_5_3, 3840, 2160, 567, 120},
        {V::AV1, Pr::MAIN, L::LEVEL_4_1, 2560, 1440, 562, 30},
        {V::VP9, Pr::AUTO, L::LEVEL_5_2, 4096, 2176, 567, 120},
        {V::VP9, Pr::AUTO, L::LEVEL_4_1, 2048, 1088, 565, 60},
        {V::MPEG2VIDEO, Pr::SIMPLE, L::LOW, 176, 144, 556, 15},
        {V::MPEG2VIDEO, Pr::SIMPLE, L::MAIN, 320, 240, 558, 24},
        {V::MPEG2VIDEO, Pr::MAIN, L::HIGH, 1280, 720, 565, 60},
        {V::MPEG2VIDEO, Pr::HIGH, L::MAIN, 720, 576, 559, 25},
        {V::MPEG2VIDEO, Pr::AUTO, L::HIGH, 1280, 720, 562, 30},
        {V::MPEG4, Pr::SIMPLE, L::LEVEL_2_0, 300, 200, 558, 24},
        {V::MPEG4, Pr::SIMPLE, L::LEVEL_2_0, 352, 288, 556, 15},
        {V::MPEG4, Pr::ADVANCED, L::LEVEL_2_0, 256, 192, 562, 30},
        {V::MPEG4, Pr::ADVANCED, L::LEVEL_5_0, 720, 480, 562, 30},
        {V::MPEG4, Pr::SIMPLE_SCALABLE, L::LEVEL_5_0, 720, 576, 559, 25},
        // The list uses 60 for these codecs, the typed-rate check 30.
        {V::VP8, Pr::AUTO, L::AUTO, 1920, 1080, 565, 30},
        {V::WMV1, Pr::AUTO, L::AUTO, 1920, 1080, 565, 30},
        {V::COPY, Pr::AUTO, L::AUTO, 1920, 1080, 0, 30},
        {V::XVID, Pr::AUTO, L::AUTO, 1920, 1080, 0, 30},
    };
    const FrameRateValidator validator;
    for (const Case &c : cases) {
        const VideoFileInfoModel model = framed(c.codec, c.profile, c.level, c.width, c.height);
        const std::vector<FrameRateType> offered = validator.getSupportedFrameRates(model, false);
        const int last = offered.empty() ? 0 : code(offered.back());
        const std::string what = "codec " + std::to_string(code(c.codec)) + ", level " +
                                 std::to_string(code(c.level)) + ", " + std::to_string(c.width) +
                                 "x" + std::to_string(c.height);
        EXPECT_EQ(last, c.lastOffered) << what;
        EXPECT_TRUE(validator.validateFrameRateValue(model, c.highestAccepted)) << what;
        EXPECT_FALSE(validator.validateFrameRateValue(model, c.highestAccepted + 1)) << what;
    }
}

TEST(EngineRulesLimits, StepsUnderACeiling)
{
    const std::vector<std::pair<float, std::vector<int>>> cases = {
        {11.0F, {}},
        {12.0F, {553, 554, 555}},
        {14.9F, {553, 554, 555}},
        {23.98F, {553, 554, 555, 556, 557}},
        {29.97F, {553, 554, 555, 556, 557, 558, 559, 560, 561}},
        {30.1F, {553, 554, 555, 556, 557, 558, 559, 560, 561, 562}},
        {299.0F, {553, 554, 555, 556, 557, 558, 559, 560, 561, 562, 563, 564, 565, 566, 567, 568}},
        {300.0F,
         {553, 554, 555, 556, 557, 558, 559, 560, 561, 562, 563, 564, 565, 566, 567, 568, 569}},
    };
    for (const auto &[ceiling, expected] : cases) {
        EXPECT_EQ(codes(FrameRateValidator().getFrameRateList(ceiling)), expected) << ceiling;
    }
    EXPECT_EQ(
        codes(FrameRateValidator().getSupportedFrameRates(
            framed(V::COPY, Pr::AUTO, L::AUTO, 64, 64), true)),
        (std::vector<int>{551, 552, 557, 558, 559, 560, 561, 562, 564, 565, 566, 567, 568, 569}));
}

TEST(EngineRulesLimits, TypedFrameRateMessages)
{
    const std::string higher =
        "ERROR: Frame rate is higher then the Codec/Profile/Level/Resolution requirement\n";
    const std::string belowMpeg1 = "ERROR: FrameRate: MPEG1 does not support FrameRate below\n";
    const std::string negative = "ERROR: Frame rate can not be negative\n";
    const std::string high = "ERROR: Invalid frame rate(High)\n";
    const VideoFileInfoModel h264 = framed(V::H264, Pr::HIGH, L::LEVEL_4_1, 1920, 1080);
    const VideoFileInfoModel mpeg1 = framed(V::MPEG1VIDEO, Pr::AUTO, L::AUTO, 640, 480);
    struct Case
    {
        const char *what;
        std::function<bool(const FrameRateValidator &)> check;
        bool accepted;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"zero", [](const FrameRateValidator &v) { return v.validateFrameRateInput(0); }, false,
         negative},
        {"negative", [](const FrameRateValidator &v) { return v.validateFrameRateInput(-5); },
         false, negative},
        {"one", [](const FrameRateValidator &v) { return v.validateFrameRateInput(1); }, true, ""},
        {"999", [](const FrameRateValidator &v) { return v.validateFrameRateInput(999); }, true,
         ""},
        {"1000", [](const FrameRateValidator &v) { return v.validateFrameRateInput(1000); }, false,
         high},
        {"31 at H.264 4.1",
         [&](const FrameRateValidator &v) {
             return v.validateFrameRateLimitations(h264, 31, false);
         },
         false, higher},
        {"30 at H.264 4.1",
         [&](const FrameRateValidator &v) {
             return v.validateFrameRateLimitations(h264, 30, false);
         },
         true, ""},
        {"60 at H.264 4.1 with the flag",
         [&](const FrameRateValidator &v) {
             return v.validateFrameRateLimitations(h264, 60, true);
         },
         true, ""},
        {"MPEG-1 below 20 with the flag",
         [&](const FrameRateValidator &v) {
             return v.validateFrameRateLimitations(mpeg1, 19, true);
         },
         false, belowMpeg1},
        {"MPEG-1 below 20",
         [&](const FrameRateValidator &v) {
             return v.validateFrameRateLimitations(mpeg1, 19, false);
         },
         false, belowMpeg1},
        {"MPEG-1 at 20",
         [&](const FrameRateValidator &v) {
             return v.validateFrameRateLimitations(mpeg1, 20, false);
         },
         true, ""},
        {"MPEG-1 above its ceiling",
         [&](const FrameRateValidator &v) {
             return v.validateFrameRateLimitations(mpeg1, 31, false);
         },
         false, higher},
    };
    const FrameRateValidator validator;
    for (const Case &c : cases) {
        bool accepted = !c.accepted;
        EXPECT_EQ(printed([&] { accepted = c.check(validator); }), c.message) << c.what;
        EXPECT_EQ(accepted, c.accepted) << c.what;
    }
}

TEST(EngineRulesLimits, FrameRateStepsWritesAndRecommendation)
{
    VideoFileInfoModel model = framed(V::H264, Pr::HIGH, L::LEVEL_4_1, 1920, 1080);
    model.getFrameRate().setOriginalFrameRate(29.97F);
    const FrameRateValidator validator;
    const std::vector<std::pair<FR, float>> values = {
        {FR::ORIGINAL, 29.97F},        {FR::CUSTOM, 30.0F},     {FR::FPS_5, 5.0F},
        {FR::FPS_23_98, 23.98F},       {FR::FPS_29_75, 29.75F}, {FR::FPS_300, 300.0F},
        {static_cast<FR>(600), 30.0F},
    };
    for (const auto &[step, framesPerSecond] : values) {
        EXPECT_FLOAT_EQ(validator.getFrameRateValueFromEnum(model, step), framesPerSecond)
            << code(step);
    }

    struct Case
    {
        FR selected;
        FR original;
        bool flag;
        FR expected;
    };
    const std::vector<Case> cases = {
        {FR::FPS_120, FR::FPS_300, false, FR::FPS_300},
        {FR::FPS_30, FR::FPS_300, false, FR::FPS_30},
        {FR::CUSTOM, FR::ORIGINAL, false, FR::ORIGINAL},
        {FR::CUSTOM, FR::ORIGINAL, true, FR::CUSTOM},
        {FR::FPS_40, FR::ORIGINAL, true, FR::ORIGINAL},
        {FR::FPS_240, FR::ORIGINAL, true, FR::FPS_240},
    };
    for (const Case &c : cases) {
        model.getFrameRate().setSelectedFrameRateType(c.selected);
        model.getFrameRate().setOriginalFrameRateType(c.original);
        EXPECT_EQ(code(validator.getRecommendedFrameRate(model, c.flag)), code(c.expected))
            << "selected " << code(c.selected) << ", flag " << c.flag;
    }

    validator.setFrameRate(model, 47.5F, FR::FPS_50);
    EXPECT_FLOAT_EQ(model.getFrameRate().getSelectedFrameRate(), 47.5F);
    EXPECT_EQ(model.getFrameRate().getSelectedFrameRateType(), FR::CUSTOM);
    EXPECT_FLOAT_EQ(model.getFrameRate().getOriginalFrameRate(), 29.97F);
    EXPECT_EQ(validator.getMaxSelectedResolution(ResolutionModel(720, 1280)), 1280);
    EXPECT_EQ(validator.getMinSelectedResolution(ResolutionModel(720, 1280)), 720);
}

} // namespace
