// Text (and number) to code: every accepted text, the case rules and the
// fall-backs of each translator.
#include "translators/AudioChannelTranslator.h"
#include "translators/AudioCodecTranslator.h"
#include "translators/AudioCompressionTranslator.h"
#include "translators/AudioFileFormatTranslator.h"
#include "translators/BitrateTranslator.h"
#include "translators/ColorPrimariesTranslator.h"
#include "translators/ColorRangeTranslator.h"
#include "translators/ColorSpaceTranslator.h"
#include "translators/ColorTRCTranslator.h"
#include "translators/DisplayMatrixTranslator.h"
#include "translators/EncodingLevelTranslator.h"
#include "translators/EncodingProfileTranslator.h"
#include "translators/FlipTranslator.h"
#include "translators/FrameRateTranslator.h"
#include "translators/PixelFormatTranslator.h"
#include "translators/ResolutionTranslator.h"
#include "translators/RotationTranslator.h"
#include "translators/SampleRateTranslator.h"
#include "translators/SubtitleCodecTranslator.h"
#include "translators/VideoCodecTranslator.h"
#include "translators/VideoCompressionTranslator.h"
#include "translators/VideoFileFormatTranslator.h"
#include "translators/VideoQualityText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

template <typename Code> struct ReadCase
{
    std::string text;
    Code expected;
};

template <typename Translator, typename Code>
void expectReads(const std::vector<ReadCase<Code>> &cases)
{
    const Translator translator;
    for (const auto &c : cases) {
        EXPECT_EQ(static_cast<int>(translator.stringToEnum(c.text)), static_cast<int>(c.expected))
            << "text \"" << c.text << "\"";
    }
}

} // namespace

TEST(TranslatorRead, AudioChannelsAnyCaseFallBackToMono)
{
    using C = AudioChannelType;
    expectReads<AudioChannelTranslator, C>({{"1", C::MONO},
                                            {"mono", C::MONO},
                                            {"MONO", C::MONO},
                                            {"2", C::STEREO},
                                            {"Stereo", C::STEREO},
                                            {"6", C::SIX_CHANNELS},
                                            {"8", C::EIGHT_CHANNELS},
                                            {"5", C::MONO},
                                            {"", C::MONO},
                                            {" 2", C::MONO}});
}

TEST(TranslatorRead, AudioCodecsAnyCaseUnknownIsCopy)
{
    using C = AudioCodecType;
    expectReads<AudioCodecTranslator, C>({{"aac", C::AAC},
                                          {"AAC", C::AAC},
                                          {"ac3", C::AC3},
                                          {"E_AC3", C::E_AC3},
                                          {"eac3", C::COPY},
                                          {"mp2", C::MP2},
                                          {"opus", C::OPUS},
                                          {"vorbis", C::VORBIS},
                                          {"flac", C::FLAC},
                                          {"alac", C::ALAC},
                                          {"wmav1", C::WMAV1},
                                          {"wmav2", C::WMAV2},
                                          {"mp3", C::LIBMP3LAME},
                                          {"MP3", C::LIBMP3LAME},
                                          {"libmp3lame", C::LIBMP3LAME},
                                          {"libvorbis", C::LIBVORBIS},
                                          {"PCMS16LE", C::PCM_S16LE},
                                          {"pcm_s16le", C::COPY},
                                          {"", C::COPY},
                                          {"dts", C::COPY}});
}

TEST(TranslatorRead, AudioContainersAnyCaseUnknownKeepsOriginal)
{
    using C = AudioFileFormatType;
    expectReads<AudioFileFormatTranslator, C>({{"mp3", C::MP3},
                                               {"WAV", C::WAV},
                                               {"aac", C::AAC},
                                               {"Flac", C::FLAC},
                                               {"ogg", C::OGG},
                                               {"m4a", C::M4A},
                                               {"ac3", C::AC3},
                                               {"amr", C::AMR},
                                               {"opus", C::OPUS},
                                               {"m4b", C::M4B},
                                               {"mp4", C::MP4},
                                               {"original", C::ORIGINAL},
                                               {"mkv", C::ORIGINAL},
                                               {"", C::ORIGINAL}});
}

TEST(TranslatorRead, QualityAndFlipIgnoreTheirText)
{
    EXPECT_EQ(AudioCompressionTranslator().stringToEnum("1"), AudioQualityType::QUALITY_4);
    EXPECT_EQ(AudioCompressionTranslator().stringToEnum(""), AudioQualityType::QUALITY_4);
    EXPECT_EQ(FlipTranslator().stringToEnum("hflip"), VideoFlipType::NO_FLIP);
    EXPECT_EQ(stringToEnum(std::string("2")), VideoQualityType::AUTO);
}

TEST(TranslatorRead, SubtitleCodecsAnyCase)
{
    using C = SubtitleCodecType;
    expectReads<SubtitleCodecTranslator, C>({{"dvd subtitle", C::DVD_SUBTITLE},
                                             {"DVD_SUBTITLE", C::ORIGINAL},
                                             {"vobsub", C::VOBSUB},
                                             {"idx", C::IDX},
                                             {"pgs", C::PGS},
                                             {"sub", C::SUB},
                                             {"subrip", C::SUBRIP},
                                             {"mov_text", C::MOV_TEXT},
                                             {"webvtt", C::WEBVTT},
                                             {"vtt", C::VTT},
                                             {"srt", C::SRT},
                                             {"ssa", C::SSA},
                                             {"ass", C::ASS},
                                             {"dvbsub", C::DVBSUB},
                                             {"dvdsub", C::DVDSUB},
                                             {"hdmv_pgs_subtitle", C::ORIGINAL}});
}

TEST(TranslatorRead, ColourTables)
{
    using P = ColorPrimariesType;
    expectReads<ColorPrimariesTranslator, P>({{"film", P::FILM},
                                              {"BT709", P::BT709},
                                              {"bt470m", P::BT470M},
                                              {"bt470bg", P::BT470BG},
                                              {"bt2020", P::BT2020},
                                              {"smpte170m", P::SMPTE170M},
                                              {"smpte240m", P::SMPTE240M},
                                              {"smpte428", P::SMPTE428},
                                              {"smpte428_1", P::SMPTE428},
                                              {"smpte431", P::SMPTE431},
                                              {"smpte432", P::SMPTE432},
                                              {"jedec-p22", P::JEDEC_P22},
                                              {"jedecp22", P::AUTO},
                                              {"unknown", P::AUTO}});

    using R = ColorRangeType;
    expectReads<ColorRangeTranslator, R>({{"tv", R::TV},
                                          {"mpeg", R::TV},
                                          {"limited", R::TV},
                                          {"pc", R::PC},
                                          {"jpeg", R::PC},
                                          {"full", R::PC},
                                          {"TV", R::UNSPECIFIED},
                                          {"Full", R::UNSPECIFIED},
                                          {"", R::UNSPECIFIED}});

    using S = ColorSpaceType;
    expectReads<ColorSpaceTranslator, S>({{"rgb", S::RGB},
                                          {"bt709", S::BT709},
                                          {"fcc", S::FCC},
                                          {"bt470bg", S::BT470BG},
                                          {"smpte170m", S::SMPTE170M},
                                          {"smpte240m", S::SMPTE240M},
                                          {"YCOCG", S::YCGCO},
                                          {"ycgco", S::AUTO},
                                          {"bt2020nc", S::BT2020NC},
                                          {"bt2020ncl", S::BT2020NC},
                                          {"bt2020c", S::BT2020C},
                                          {"smpte2085", S::SMPTE2085},
                                          {"chroma-derived-nc", S::CHROMA_DERIVED_NC},
                                          {"chroma-derived-c", S::CHROMA_DERIVED_C},
                                          {"ictcp", S::ICTCP},
                                          {"unknown", S::AUTO}});

    using T = ColorTRCType;
    expectReads<ColorTRCTranslator, T>({{"gamma22", T::GAMMA22},
                                        {"gamma28", T::GAMMA28},
                                        {"smpte170m", T::SMPTE170M},
                                        {"smpte240m", T::SMPTE240M},
                                        {"smpte2084", T::SMPTE2084},
                                        {"smpte428", T::SMPTE428},
                                        {"smpte428_1", T::SMPTE428},
                                        {"linear", T::LINEAR},
                                        {"log", T::LOG},
                                        {"log100", T::LOG},
                                        {"log_sqrt", T::LOG_SQRT},
                                        {"log316", T::LOG_SQRT},
                                        {"iec61966_2_4", T::IEC61966_2_4},
                                        {"iec61966-2-4", T::IEC61966_2_4},
                                        {"iec61966_2_1", T::IEC61966_2_1},
                                        {"IEC61966-2-1", T::IEC61966_2_1},
                                        {"bt1361", T::BT1361},
                                        {"bt1361e", T::BT1361},
                                        {"bt709", T::BT709},
                                        {"bt_470m", T::BT470M},
                                        {"BT_470_BG", T::BT470BG},
                                        {"bt470m", T::AUTO},
                                        {"bt2020_10", T::BT2020_10},
                                        {"bt2020_10bit", T::BT2020_10},
                                        {"bt2020_12", T::BT2020_12},
                                        {"bt2020_12bit", T::BT2020_12},
                                        {"arib-std-b67", T::ARIB_STD_B67},
                                        {"", T::AUTO}});
}

TEST(TranslatorRead, LevelsDependOnTheCodec)
{
    using L = EncodingLevelType;
    const EncodingLevelTranslator translator;
    const struct
    {
        VideoCodecType codec;
        std::string text;
        L expected;
    } cases[] = {
        {VideoCodecType::H264, "41", L::LEVEL_4_1},
        {VideoCodecType::H264, "4.1", L::LEVEL_4_1},
        {VideoCodecType::H264, "4", L::LEVEL_4_0},
        {VideoCodecType::H264, "2", L::LEVEL_2_0},
        {VideoCodecType::H264, "3b", L::LEVEL_3B},
        {VideoCodecType::H264, "4a", L::LEVEL_4A},
        {VideoCodecType::H265, "63", L::LEVEL_6_3},
        {VideoCodecType::H264, "5.3", L::LEVEL_5_3},
        {VideoCodecType::H264, "HIGH", L::HIGH},
        {VideoCodecType::H264, "low", L::LOW},
        {VideoCodecType::H264, "Main", L::MAIN},
        {VideoCodecType::H264, "high 1440", L::HIGH_1440},
        {VideoCodecType::H264, "4.10", L::AUTO},
        {VideoCodecType::H264, "", L::AUTO},
        {VideoCodecType::H264, "10", L::AUTO},
        {VideoCodecType::MPEG2VIDEO, "10", L::LOW},
        {VideoCodecType::MPEG2VIDEO, "8", L::MAIN},
        {VideoCodecType::MPEG2VIDEO, "6", L::HIGH_1440},
        {VideoCodecType::MPEG2VIDEO, "4", L::HIGH},
        {VideoCodecType::MPEG2VIDEO, "", L::HIGH},
        {VideoCodecType::MPEG2VIDEO, "Main", L::HIGH},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(translator.stringToEnum(c.codec, c.text), c.expected)
            << "codec " << static_cast<int>(c.codec) << " text \"" << c.text << "\"";
    }
}

TEST(TranslatorRead, ProfilesExact)
{
    using P = EncodingProfileType;
    expectReads<EncodingProfileTranslator, P>({{"Simple", P::SIMPLE},
                                               {"Simple Profile", P::SIMPLE},
                                               {"Simple Scalable", P::SIMPLE_SCALABLE},
                                               {"Simple Scalable Profile", P::SIMPLE_SCALABLE},
                                               {"Advance", P::ADVANCED},
                                               {"Constrained Baseline", P::BASELINE},
                                               {"Baseline", P::BASELINE},
                                               {"Main", P::MAIN},
                                               {"main", P::AUTO},
                                               {"Main 10", P::MAIN10},
                                               {"Main 422", P::MAIN422_10},
                                               {"Main 444", P::MAIN444_10},
                                               {"422", P::PROFILE_422P},
                                               {"High", P::HIGH},
                                               {"High 10", P::HIGH},
                                               {"High 422p", P::HIGH422},
                                               {"High 4:2:2", P::HIGH422},
                                               {"High 4:2:2 Predictive", P::HIGH422},
                                               {"High 444p", P::HIGH444P},
                                               {"High 4:4:4", P::HIGH444P},
                                               {"High 4:4:4 Predictive", P::HIGH444P},
                                               {"High 1440", P::HIGH1440},
                                               {"0", P::PROFILE_0},
                                               {"Profile 0", P::PROFILE_0},
                                               {"1", P::PROFILE_1},
                                               {"Profile 1", P::PROFILE_1},
                                               {"2", P::PROFILE_2},
                                               {"Profile 2", P::PROFILE_2},
                                               {"3", P::PROFILE_3},
                                               {"Profile 3", P::PROFILE_3},
                                               {"HIGH", P::AUTO},
                                               {"", P::AUTO}});
}

TEST(TranslatorRead, FrameRatesExactTwoDecimals)
{
    using F = FrameRateType;
    expectReads<FrameRateTranslator, F>(
        {{"5.00", F::FPS_5},         {"7.00", F::FPS_7},      {"12.00", F::FPS_12},
         {"15.00", F::FPS_15},       {"23.98", F::FPS_23_98}, {"24.00", F::FPS_24},
         {"25.00", F::FPS_25},       {"29.75", F::FPS_29_75}, {"29.97", F::FPS_29_97},
         {"30.00", F::FPS_30},       {"40.00", F::FPS_40},    {"50.00", F::FPS_50},
         {"60.00", F::FPS_60},       {"72.00", F::FPS_72},    {"120.00", F::FPS_120},
         {"240.00", F::FPS_240},     {"300.00", F::FPS_300},  {"25", F::ORIGINAL},
         {"25.000000", F::ORIGINAL}, {"CUSTOM", F::ORIGINAL}, {"ORIGINAL", F::ORIGINAL}});
}

TEST(TranslatorRead, PixelFormatsRotationsCodecsPresetsContainers)
{
    using X = PixelFormatType;
    expectReads<PixelFormatTranslator, X>({{"yuv420p", X::YUV420P},
                                           {"YUV420P10LE", X::YUV420P10LE},
                                           {"gbrp", X::GBRP},
                                           {"yuv400p", X::YUV400P},
                                           {"yuvj444p", X::YUVJ444P},
                                           {"nv20le", X::NV20LE},
                                           {"rgb24", X::AUTO},
                                           {"", X::AUTO}});

    using R = VideoRotationType;
    expectReads<RotationTranslator, R>({{"90", R::ROTATE_90},
                                        {"-90", R::ROTATE_MINUS_90},
                                        {"180", R::ROTATE_180},
                                        {"-180", R::ROTATE_MINUS_180},
                                        {"270", R::ROTATE_270},
                                        {"-270", R::ROTATE_MINUS_270},
                                        {"45", R::NONE},
                                        {"90.0", R::NONE}});

    using V = VideoCodecType;
    expectReads<VideoCodecTranslator, V>({{"h264", V::H264},
                                          {"H264", V::H264},
                                          {"h265", V::H265},
                                          {"hevc", V::H265},
                                          {"av1", V::AV1},
                                          {"vp9", V::VP9},
                                          {"vp8", V::VP8},
                                          {"vp6", V::VP6},
                                          {"mpeg4", V::MPEG4},
                                          {"mpeg2video", V::MPEG2VIDEO},
                                          {"mpeg1video", V::MPEG1VIDEO},
                                          {"divx", V::DIVX},
                                          {"xvid", V::XVID},
                                          {"flv1", V::FLV1},
                                          {"wmv1", V::WMV1},
                                          {"wmv2", V::WMV2},
                                          {"mjpeg", V::MJPEG},
                                          {"prores", V::COPY}});

    using P = PresetType;
    expectReads<VideoCompressionTranslator, P>({{"very slow", P::VERY_SLOW},
                                                {"Very Slow", P::VERY_SLOW},
                                                {"slow", P::SLOW},
                                                {"fast", P::FAST},
                                                {"VERY FAST", P::VERY_FAST},
                                                {"ultra fast", P::ULTRA_FAST},
                                                {"medium", P::FAST},
                                                {"veryslow", P::FAST}});
    EXPECT_EQ(static_cast<int>(PresetType::SLOW), 552);

    using C = VideoFileFormatType;
    expectReads<VideoFileFormatTranslator, C>({{"mp4", C::MP4},
                                               {"mov", C::MOV},
                                               {"MKV", C::MKV},
                                               {"avi", C::AVI},
                                               {"flv", C::FLV},
                                               {"wmv", C::WMV},
                                               {"webm", C::WEBM},
                                               {"3gp", C::THREE_GP},
                                               {"3gpp", C::THREE_GPP},
                                               {"m4v", C::M4V},
                                               {"f4v", C::F4V},
                                               {"mpg", C::MPG},
                                               {"mpeg", C::MPEG},
                                               {"mts", C::MTS},
                                               {"ts", C::TS},
                                               {"vob", C::VOB},
                                               {"mod", C::MOD},
                                               {"xyz", C::MP4},
                                               {"", C::MP4}});
}

TEST(TranslatorRead, NumbersToCodes)
{
    const SampleRateTranslator rates;
    EXPECT_EQ(rates.intToEnum(8000), SampleRateType::HZ_8000);
    EXPECT_EQ(rates.intToEnum(44100), SampleRateType::HZ_44100);
    EXPECT_EQ(rates.intToEnum(48000), SampleRateType::HZ_48000);
    EXPECT_EQ(rates.intToEnum(192000), SampleRateType::HZ_192000);
    EXPECT_EQ(rates.intToEnum(44101), SampleRateType::HZ_44100);
    EXPECT_EQ(rates.intToEnum(0), SampleRateType::HZ_44100);

    const BitrateTranslator bitrates;
    EXPECT_EQ(bitrates.intToAudioEnum(32), AudioBitrateType::KBPS_32);
    EXPECT_EQ(bitrates.intToAudioEnum(640), AudioBitrateType::KBPS_640);
    EXPECT_EQ(bitrates.intToAudioEnum(100), AudioBitrateType::ORIGINAL);
    EXPECT_EQ(bitrates.intToVideoEnum(300), VideoBitrateType::KBPS_300);
    EXPECT_EQ(bitrates.intToVideoEnum(30000), VideoBitrateType::KBPS_30000);
    EXPECT_EQ(bitrates.intToVideoEnum(200), VideoBitrateType::KBPS_200);
    EXPECT_EQ(bitrates.intToVideoEnum(250), VideoBitrateType::KBPS_200);

    const DisplayMatrixTranslator matrix;
    EXPECT_EQ(matrix.intToEnum(90), DisplayMatrixType::ROTATE_90);
    EXPECT_EQ(matrix.intToEnum(-90), DisplayMatrixType::ROTATE_MINUS_90);
    EXPECT_EQ(matrix.intToEnum(-270), DisplayMatrixType::ROTATE_MINUS_270);
    EXPECT_EQ(matrix.intToEnum(45), DisplayMatrixType::NONE);

    const ResolutionTranslator resolutions;
    EXPECT_EQ(resolutions.intToResolutionEnum(24), ResolutionType::P24);
    EXPECT_EQ(resolutions.intToResolutionEnum(4320), ResolutionType::P4320);
    EXPECT_EQ(resolutions.intToResolutionEnum(700), ResolutionType::CUSTOM);
    EXPECT_EQ(resolutions.modelToResolutionEnum(ResolutionModel(720, 1280)), ResolutionType::P720);
    EXPECT_EQ(resolutions.modelToResolutionEnum(ResolutionModel(1080, 1920)),
              ResolutionType::P1080);
    EXPECT_EQ(resolutions.modelToResolutionEnum(ResolutionModel(1920, 1080)),
              ResolutionType::P1080);
    EXPECT_EQ(resolutions.modelToResolutionEnum(ResolutionModel(1000, 700)),
              ResolutionType::CUSTOM);
}
