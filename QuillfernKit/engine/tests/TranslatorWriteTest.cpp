// Code to text (and number): what each code writes into argument lists.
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
#include <utility>
#include <vector>

namespace {

// Codes given by number, texts expected from the translator.
template <typename Code, typename Write>
void expectWrites(Write write, const std::vector<std::pair<int, std::string>> &cases)
{
    for (const auto &[code, text] : cases) {
        EXPECT_EQ(write(static_cast<Code>(code)), text) << "code " << code;
    }
}

template <typename Translator, typename Code>
void expectTranslatorWrites(const std::vector<std::pair<int, std::string>> &cases)
{
    const Translator translator;
    expectWrites<Code>([&](Code code) { return translator.enumToString(code); }, cases);
}

} // namespace

TEST(TranslatorWrite, AudioTables)
{
    expectTranslatorWrites<AudioChannelTranslator, AudioChannelType>(
        {{901, "2"}, {902, "1"}, {903, "6"}, {904, "8"}});
    expectTranslatorWrites<AudioCodecTranslator, AudioCodecType>({{702, "copy"},
                                                                  {703, "aac"},
                                                                  {704, "ac3"},
                                                                  {705, "eac3"},
                                                                  {707, "mp2"},
                                                                  {708, "libopus"},
                                                                  {709, "libvorbis"},
                                                                  {710, "flac"},
                                                                  {711, "alac"},
                                                                  {712, "wmav1"},
                                                                  {713, "wmav2"},
                                                                  {714, "libmp3lame"},
                                                                  {715, "libvorbis"},
                                                                  {716, "pcm_s16le"},
                                                                  {706, ""}});
    expectTranslatorWrites<AudioCompressionTranslator, AudioQualityType>(
        {{851, "1"}, {852, "2"}, {853, "4"}, {854, "6"}, {855, "7"}});
    expectTranslatorWrites<AudioFileFormatTranslator, AudioFileFormatType>({{751, "original"},
                                                                            {752, "mp3"},
                                                                            {753, "wav"},
                                                                            {754, "aac"},
                                                                            {755, "flac"},
                                                                            {756, "ogg"},
                                                                            {757, "m4a"},
                                                                            {758, "ac3"},
                                                                            {759, "amr"},
                                                                            {760, "opus"},
                                                                            {761, "m4b"},
                                                                            {762, "mp4"}});
    expectTranslatorWrites<SubtitleCodecTranslator, SubtitleCodecType>(
        {{0, "ORIGINAL"}, {1, "DVD_SUBTITLE"}, {2, "VOBSUB"}, {7, "MOV_TEXT"}, {14, "DVDSUB"}});
}

TEST(TranslatorWrite, MendedColourNamesAreFfmpegNames)
{
    expectTranslatorWrites<ColorPrimariesTranslator, ColorPrimariesType>({{0, "auto"},
                                                                          {1, "film"},
                                                                          {2, "bt709"},
                                                                          {3, "bt470m"},
                                                                          {4, "bt470bg"},
                                                                          {5, "bt2020"},
                                                                          {6, "smpte170m"},
                                                                          {7, "smpte240m"},
                                                                          {8, "smpte428"},
                                                                          {9, "smpte431"},
                                                                          {10, "smpte432"},
                                                                          {11, "jedec-p22"}});
    expectTranslatorWrites<ColorRangeTranslator, ColorRangeType>(
        {{651, ""}, {652, "tv"}, {653, "pc"}});
    expectTranslatorWrites<ColorSpaceTranslator, ColorSpaceType>({{0, "auto"},
                                                                  {1, "rgb"},
                                                                  {2, "bt709"},
                                                                  {3, "fcc"},
                                                                  {4, "bt470bg"},
                                                                  {5, "smpte170m"},
                                                                  {6, "smpte240m"},
                                                                  {7, "ycgco"},
                                                                  {8, "bt2020nc"},
                                                                  {9, "bt2020c"},
                                                                  {10, "smpte2085"},
                                                                  {11, "chroma-derived-nc"},
                                                                  {12, "chroma-derived-c"},
                                                                  {13, "ictcp"}});
    expectTranslatorWrites<ColorTRCTranslator, ColorTRCType>({{0, "auto"},
                                                              {1, "gamma22"},
                                                              {2, "gamma28"},
                                                              {3, "smpte170m"},
                                                              {4, "smpte240m"},
                                                              {5, "smpte2084"},
                                                              {6, "smpte428"},
                                                              {7, "linear"},
                                                              {8, "log"},
                                                              {9, "log_sqrt"},
                                                              {10, "iec61966-2-4"},
                                                              {11, "iec61966-2-1"},
                                                              {12, "bt1361"},
                                                              {13, "bt709"},
                                                              {14, "gamma22"},
                                                              {15, "gamma28"},
                                                              {16, "bt2020-10"},
                                                              {17, "bt2020-12"},
                                                              {18, "arib-std-b67"}});
}

TEST(TranslatorWrite, ReadThenWrittenGivesTheWrittenColumn)
{
    const ColorSpaceTranslator spaces;
    EXPECT_EQ(spaces.enumToString(spaces.stringToEnum("YCOCG")), "ycgco");
    const ColorTRCTranslator transfers;
    EXPECT_EQ(transfers.enumToString(transfers.stringToEnum("log316")), "log_sqrt");
    const ColorPrimariesTranslator primaries;
    EXPECT_EQ(primaries.enumToString(primaries.stringToEnum("JEDEC-P22")), "jedec-p22");
}

TEST(TranslatorWrite, LevelsAndProfiles)
{
    expectTranslatorWrites<EncodingLevelTranslator, EncodingLevelType>(
        {{1001, "auto"}, {1002, "2.0"}, {1003, "2.1"}, {1004, "2.2"}, {1005, ""},    {1006, "3.0"},
         {1007, "3.1"},  {1008, "3.2"}, {1009, ""},    {1010, "4.0"}, {1011, "4.1"}, {1012, "4.2"},
         {1013, "5.0"},  {1014, "5.1"}, {1015, "5.2"}, {1016, ""},    {1017, "6.0"}, {1018, "6.1"},
         {1019, "6.2"},  {1020, ""},    {1021, "10"},  {1022, "8"},   {1023, "6"},   {1024, "4"}});
    expectTranslatorWrites<EncodingProfileTranslator, EncodingProfileType>(
        {{601, "auto"},
         {602, "simple"},
         {603, "ss"},
         {604, ""},
         {605, "baseline"},
         {606, "main"},
         {607, ""},
         {608, "main10"},
         {609, "main422-10"},
         {610, "main444-10"},
         {611, "mainstillpicture"},
         {612, "422"},
         {613, "high"},
         {614, "high10"},
         {615, "high422"},
         {616, "high444"},
         {617, ""},
         {618, "0"},
         {619, "1"},
         {620, "2"},
         {621, "3"}});
    const EncodingLevelTranslator levels;
    EXPECT_EQ(levels.enumToString(levels.stringToEnum(VideoCodecType::H264, "41")), "4.1");
}

TEST(TranslatorWrite, PictureTables)
{
    expectTranslatorWrites<FlipTranslator, VideoFlipType>(
        {{401, "No Flip"}, {402, "hflip"}, {403, "vflip"}});
    expectWrites<FrameRateType>([](FrameRateType code) { return enumToString(code); },
                                {{551, "ORIGINAL"},
                                 {552, "CUSTOM"},
                                 {553, "5.00"},
                                 {557, "23.98"},
                                 {561, "29.97"},
                                 {562, "30.00"},
                                 {569, "300.00"}});
    expectWrites<VideoQualityType>(
        [](VideoQualityType code) { return enumToString(code); },
        {{350, "auto"}, {351, "8"}, {352, "6"}, {353, "4"}, {354, "3"}, {355, "2"}});
    expectTranslatorWrites<PixelFormatTranslator, PixelFormatType>(
        {{0, "AUTO"},         {1, "gbrp"},         {2, "gbrp10le"},     {3, "gbrp12le"},
         {4, "gray"},         {5, "gray10le"},     {6, "gray12le"},     {7, "nv12"},
         {8, "nv16"},         {9, "nv20le"},       {10, "nv21"},        {11, "gray"},
         {12, "yuva420p"},    {13, "yuv420p"},     {14, "yuv420p10le"}, {15, "yuv420p12le"},
         {16, "yuv422p"},     {17, "yuv422p10le"}, {18, "yuv422p12le"}, {19, "yuv444p"},
         {20, "yuv444p10le"}, {21, "yuv444p12le"}, {22, "yuvj420p"},    {23, "yuvj422p"},
         {24, "yuvj444p"}});
    expectTranslatorWrites<RotationTranslator, VideoRotationType>(
        {{251, "0 Degree"},
         {252, "transpose=1"},
         {253, "transpose=2"},
         {254, "transpose=2,transpose=2"},
         {255, "transpose=1,transpose=1"},
         {256, "transpose=2,transpose=2,transpose=2"},
         {257, "transpose=1,transpose=1,transpose=1"}});
    expectTranslatorWrites<VideoCodecTranslator, VideoCodecType>({{152, "copy"},
                                                                  {153, "libx264"},
                                                                  {154, "libx265"},
                                                                  {155, "libaom-av1"},
                                                                  {156, "libvpx-vp9"},
                                                                  {157, "libvpx"},
                                                                  {158, "flv"},
                                                                  {159, "mpeg4"},
                                                                  {160, "mpeg2video"},
                                                                  {161, "mpeg1video"},
                                                                  {162, "mpeg4"},
                                                                  {163, "libxvid"},
                                                                  {164, "flv"},
                                                                  {165, "wmv1"},
                                                                  {166, "wmv2"},
                                                                  {167, "mjpeg"}});
    const VideoCodecTranslator codecs;
    EXPECT_EQ(codecs.enumToString(VideoEncodingType::X264), "libx264");
    EXPECT_EQ(codecs.enumToString(VideoEncodingType::X265), "libx265");
    expectTranslatorWrites<VideoCompressionTranslator, PresetType>(
        {{451, "veryslow"}, {552, "slow"}, {453, "fast"}, {454, "veryfast"}, {455, "ultrafast"}});
    expectTranslatorWrites<VideoFileFormatTranslator, VideoFileFormatType>({{101, "mp4"},
                                                                            {102, "mov"},
                                                                            {103, "mkv"},
                                                                            {104, "avi"},
                                                                            {105, "flv"},
                                                                            {106, "wmv"},
                                                                            {107, "webm"},
                                                                            {108, "3gp"},
                                                                            {109, "3gpp"},
                                                                            {110, "m4v"},
                                                                            {111, "f4v"},
                                                                            {112, "mpg"},
                                                                            {113, "mpeg"},
                                                                            {114, "mts"},
                                                                            {115, "ts"},
                                                                            {116, "vob"},
                                                                            {117, ""}});
}

TEST(TranslatorWrite, CodesToNumbersAndTheirText)
{
    const SampleRateTranslator rates;
    EXPECT_EQ(rates.enumToInt(SampleRateType::HZ_48000), 48000);
    EXPECT_EQ(rates.enumToInt(SampleRateType::HZ_8000), 8000);
    EXPECT_EQ(rates.enumToInt(static_cast<SampleRateType>(0)), 44100);
    EXPECT_EQ(rates.enumToInt(static_cast<SampleRateType>(14)), 44100);
    EXPECT_EQ(rates.enumToString(SampleRateType::HZ_48000), "48000");
    EXPECT_EQ(rates.enumToString(SampleRateType::HZ_192000), "192000");
    EXPECT_EQ(rates.enumToString(static_cast<SampleRateType>(0)), "");

    const BitrateTranslator bitrates;
    EXPECT_EQ(bitrates.audioEnumToInt(AudioBitrateType::KBPS_32), 32);
    EXPECT_EQ(bitrates.audioEnumToInt(AudioBitrateType::KBPS_640), 640);
    EXPECT_EQ(bitrates.audioEnumToInt(AudioBitrateType::ORIGINAL), 128);
    EXPECT_EQ(bitrates.audioEnumToString(AudioBitrateType::ORIGINAL), "ORIGINAL");
    EXPECT_EQ(bitrates.audioEnumToString(AudioBitrateType::KBPS_510), "510");
    EXPECT_EQ(bitrates.videoEnumToInt(VideoBitrateType::KBPS_200), 200);
    EXPECT_EQ(bitrates.videoEnumToInt(VideoBitrateType::KBPS_300), 300);
    EXPECT_EQ(bitrates.videoEnumToInt(VideoBitrateType::ORIGINAL), 200);
    EXPECT_EQ(bitrates.videoEnumToInt(bitrates.intToVideoEnum(250)), 200);
    EXPECT_EQ(bitrates.videoEnumToString(VideoBitrateType::ORIGINAL), "ORIGINAL");
    EXPECT_EQ(bitrates.videoEnumToString(VideoBitrateType::KBPS_200), "200");
    EXPECT_EQ(bitrates.videoEnumToString(VideoBitrateType::KBPS_30000), "30000");

    const DisplayMatrixTranslator matrix;
    EXPECT_EQ(matrix.enumToInt(DisplayMatrixType::ROTATE_90), 90);
    EXPECT_EQ(matrix.enumToInt(DisplayMatrixType::ROTATE_MINUS_180), -180);
    EXPECT_EQ(matrix.enumToInt(DisplayMatrixType::NONE), 0);
    EXPECT_EQ(matrix.enumToInt(static_cast<DisplayMatrixType>(9)), 0);

    const ResolutionTranslator resolutions;
    EXPECT_EQ(resolutions.resolutionEnumToInt(ResolutionType::P24), 24);
    EXPECT_EQ(resolutions.resolutionEnumToInt(ResolutionType::P4320), 4320);
    EXPECT_EQ(resolutions.resolutionEnumToInt(ResolutionType::ORIGINAL), 1080);
    EXPECT_EQ(resolutions.resolutionEnumToInt(ResolutionType::CUSTOM), 1080);
    EXPECT_EQ(resolutions.resolutionEnumToString(ResolutionType::ORIGINAL), "ORIGINAL");
    EXPECT_EQ(resolutions.resolutionEnumToString(ResolutionType::CUSTOM), "CUSTOM");
    EXPECT_EQ(resolutions.resolutionEnumToString(ResolutionType::P720), "720P");
    EXPECT_EQ(resolutions.resolutionEnumToString(ResolutionType::P4320), "4320P");
}
