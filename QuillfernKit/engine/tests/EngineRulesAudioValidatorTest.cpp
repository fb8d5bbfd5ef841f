#include "EngineRulesRecords.h"

#include "validators/AudioBitrateValidator.h"
#include "validators/AudioChannelValidator.h"
#include "validators/AudioCodecValidator.h"
#include "validators/AudioCompressionValidator.h"
#include "validators/AudioFileFormatValidator.h"
#include "validators/AudioProcessModeValidator.h"
#include "validators/AudioSampleRateValidator.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace EngineRulesRecords;
using C = AudioCodecType;
using Ch = AudioChannelType;
using F = VideoFileFormatType;
using R = SampleRateType;
using Step = AudioBitrateType;

namespace {

TEST(EngineRulesAudioValidator, FormatListHoldsEveryContainerInCodeOrder)
{
    const std::vector<int> expected = {751, 752, 753, 754, 755, 756, 757, 758, 759, 760, 761, 762};
    EXPECT_EQ(codes(AudioFileFormatValidator().getAudioFileFormatList()), expected);

    AudioFileInfoModel model = audio({});
    AudioFileFormatValidator().setFileFormat(model, AudioFileFormatType::AMR);
    EXPECT_EQ(model.getFormat().getSelectedFileFormat(), AudioFileFormatType::AMR);
    EXPECT_EQ(model.getFormat().getOriginalFileFormat(), AudioFileFormatType::MP3);
}

TEST(EngineRulesAudioValidator, CodecsPerVideoContainer)
{
    const std::vector<std::pair<F, std::vector<int>>> cases = {
        {F::MP4, {703, 704, 705, 714, 707}},
        {F::MOV, {703, 704, 714, 707}},
        {F::TS, {703, 704, 714, 707}},
        {F::THREE_GP, {703, 704, 714, 707}},
        {F::THREE_GPP, {703, 704, 714, 707}},
        {F::MOD, {703, 704, 714, 707}},
        {F::MKV, {703, 704, 705, 714, 707, 708, 709, 710, 711}},
        {F::AVI, {703, 704, 714, 707, 710}},
        {F::FLV, {703, 714}},
        {F::F4V, {703, 714}},
        {F::WMV, {712, 713}},
        {F::WEBM, {709, 708}},
        {F::M4V, {703, 704}},
        {F::MPG, {714, 707}},
        {F::MPEG, {714, 707}},
        {F::MTS, {703, 704, 705}},
        {F::VOB, {704, 707}},
        {static_cast<F>(150), {703}},
    };
    for (const auto &[container, expected] : cases) {
        EXPECT_EQ(codes(AudioCodecValidator().getSupportedAudioCodecList(container)), expected)
            << "container " << code(container);
    }
}

TEST(EngineRulesAudioValidator, RecommendedCodecForAContainer)
{
    struct Case
    {
        F container;
        C selected;
        C original;
        C expected;
    };
    const std::vector<Case> cases = {
        {F::WMV, C::AAC, C::AAC, C::WMAV2},         {F::MOD, C::LIBMP3LAME, C::AAC, C::LIBMP3LAME},
        {F::WEBM, C::AAC, C::AAC, C::OPUS},         {F::MPG, C::AAC, C::AAC, C::LIBMP3LAME},
        {F::MPEG, C::FLAC, C::FLAC, C::LIBMP3LAME}, {F::VOB, C::AAC, C::AAC, C::AC3},
        {F::MOV, C::PCM_S16LE, C::AC3, C::AC3},     {F::MOV, C::LIBMP3LAME, C::AAC, C::LIBMP3LAME},
        {F::MKV, C::PCM_S16LE, C::WMAV1, C::AAC},   {F::AVI, C::COPY, C::FLAC, C::FLAC},
        {F::FLV, C::COPY, C::COPY, C::AAC},         {static_cast<F>(99), C::AC3, C::AC3, C::AAC},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(code(AudioCodecValidator().getRecommendedAudioCodec(
                      audioWithCodec(c.selected, c.original), c.container)),
                  code(c.expected))
            << "container " << code(c.container) << ", selected " << code(c.selected);
    }
}

TEST(EngineRulesAudioValidator, CodecImpliedByTheAudioContainer)
{
    using A = AudioFileFormatType;
    const std::vector<std::pair<A, C>> cases = {
        {A::MP3, C::LIBMP3LAME}, {A::WAV, C::PCM_S16LE}, {A::AAC, C::AAC},
        {A::FLAC, C::FLAC},      {A::OGG, C::LIBVORBIS}, {A::M4A, C::AAC},
        {A::AC3, C::AC3},        {A::OPUS, C::OPUS},     {A::M4B, C::AAC},
        {A::MP4, C::AAC},        {A::AMR, C::WMAV1},     {A::ORIGINAL, C::WMAV1},
    };
    for (const auto &[container, expected] : cases) {
        AudioFileInfoModel model = audioWithCodec(C::MP2, C::WMAV1);
        model.getFormat().setSelectedFileFormat(container);
        EXPECT_EQ(code(AudioCodecValidator().getAudioCodec(model)), code(expected))
            << "container " << code(container);
    }
}

TEST(EngineRulesAudioValidator, CodecWritesChangeOnlyTheirValue)
{
    const AudioCodecValidator validator;
    AudioFileInfoModel model = audioWithCodec(C::AAC, C::AAC);
    validator.setAudioCodec(model, C::WMAV1);
    EXPECT_EQ(model.getCodec().getSelectedCodec(), C::WMAV1);
    EXPECT_EQ(model.getCodec().getOriginalCodec(), C::AAC);
    validator.setOriginalAudioCodec(model, C::FLAC);
    EXPECT_EQ(model.getCodec().getSelectedCodec(), C::WMAV1);
    EXPECT_EQ(model.getCodec().getOriginalCodec(), C::FLAC);
    EXPECT_TRUE(validator.isPossibleSelectedOrOriginal({C::AAC, C::FLAC}, C::FLAC));
    EXPECT_FALSE(validator.isPossibleSelectedOrOriginal({C::AAC, C::FLAC}, C::AC3));
}

TEST(EngineRulesAudioValidator, ChannelsPerCodecAndTheirRecommendation)
{
    struct Case
    {
        C codec;
        std::vector<int> supported;
        Ch selected;
        Ch original;
        Ch recommended;
    };
    const std::vector<int> upToEight = {902, 901, 903, 904};
    const std::vector<int> upToSix = {902, 901, 903};
    const std::vector<int> monoStereo = {902, 901};
    const std::vector<Case> cases = {
        {C::AAC, upToEight, Ch::EIGHT_CHANNELS, Ch::MONO, Ch::EIGHT_CHANNELS},
        {C::OPUS, upToEight, Ch::SIX_CHANNELS, Ch::MONO, Ch::SIX_CHANNELS},
        {C::VORBIS, upToEight, Ch::MONO, Ch::MONO, Ch::MONO},
        {C::FLAC, upToEight, Ch::EIGHT_CHANNELS, Ch::EIGHT_CHANNELS, Ch::EIGHT_CHANNELS},
        {C::LIBVORBIS, upToEight, Ch::STEREO, Ch::MONO, Ch::STEREO},
        {C::PCM_S16LE, upToEight, Ch::SIX_CHANNELS, Ch::MONO, Ch::SIX_CHANNELS},
        {C::AC3, upToSix, Ch::EIGHT_CHANNELS, Ch::SIX_CHANNELS, Ch::SIX_CHANNELS},
        {C::E_AC3, upToSix, Ch::EIGHT_CHANNELS, Ch::MONO, Ch::MONO},
        {C::ALAC, upToSix, Ch::EIGHT_CHANNELS, Ch::EIGHT_CHANNELS, Ch::STEREO},
        {C::LIBMP3LAME, monoStereo, Ch::SIX_CHANNELS, Ch::SIX_CHANNELS, Ch::STEREO},
        {C::COPY, monoStereo, Ch::SIX_CHANNELS, Ch::MONO, Ch::MONO},
        {C::MP2, monoStereo, Ch::MONO, Ch::STEREO, Ch::MONO},
        {C::WMAV2, monoStereo, Ch::EIGHT_CHANNELS, Ch::SIX_CHANNELS, Ch::STEREO},
    };
    const AudioChannelValidator validator;
    for (const Case &c : cases) {
        AudioFileInfoModel model = audioWithCodec(c.codec, C::AAC);
        model.getChannel().setSelectedChannel(c.selected);
        model.getChannel().setOriginalChannel(c.original);
        EXPECT_EQ(codes(validator.getSupportedAudioChannelList(model)), c.supported)
            << "codec " << code(c.codec);
        EXPECT_EQ(code(validator.getRecAudioChannel(model)), code(c.recommended))
            << "codec " << code(c.codec);
        EXPECT_EQ(validator.ifPossibleSelectedOrOriginal(model, c.selected),
                  c.recommended == c.selected)
            << "codec " << code(c.codec);
    }
    AudioFileInfoModel model = audio({});
    validator.setAudioChannel(model, Ch::EIGHT_CHANNELS);
    EXPECT_EQ(model.getChannel().getSelectedChannel(), Ch::EIGHT_CHANNELS);
}

TEST(EngineRulesAudioValidator, SampleRatesPerCodecAndTheirRecommendation)
{
    struct Case
    {
        C codec;
        std::vector<int> supported;
        R bothRates;
        R recommended;
    };
    const std::vector<int> to96k = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::vector<int> to48k = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<Case> cases = {
        {C::AAC, to96k, R::HZ_96000, R::HZ_96000},
        {C::VORBIS, to96k, R::HZ_192000, R::HZ_44100},
        {C::FLAC, to96k, R::HZ_88200, R::HZ_88200},
        {C::ALAC, to96k, R::HZ_192000, R::HZ_44100},
        {C::PCM_S16LE, to96k, R::HZ_8000, R::HZ_8000},
        {C::AC3, {7, 8, 9}, R::HZ_96000, R::HZ_48000},
        {C::E_AC3, {7, 8, 9}, R::HZ_22050, R::HZ_48000},
        {C::MP2, {4, 5, 6, 7, 8, 9}, R::HZ_8000, R::HZ_44100},
        {C::WMAV1, {1, 2, 4, 5, 7, 8, 9}, R::HZ_12000, R::HZ_44100},
        {C::WMAV2, {1, 2, 4, 5, 7, 8, 9}, R::HZ_11025, R::HZ_11025},
        {C::OPUS, to48k, R::HZ_96000, R::HZ_24000},
        {C::MP3, to48k, R::HZ_96000, R::HZ_44100},
        {C::LIBMP3LAME, to48k, R::HZ_96000, R::HZ_44100},
        {C::LIBVORBIS, to48k, R::HZ_48000, R::HZ_48000},
        {C::COPY, to48k, R::HZ_64000, R::HZ_44100},
    };
    const AudioSampleRateValidator validator;
    for (const Case &c : cases) {
        AudioFileInfoModel model = audio({c.codec, Ch::STEREO, c.bothRates});
        EXPECT_EQ(codes(validator.getSupportedSampleRate(model)), c.supported)
            << "codec " << code(c.codec);
        EXPECT_EQ(code(validator.getRecSampleRate(model)), code(c.recommended))
            << "codec " << code(c.codec);
    }
    // The original rate is recommended when only it is supported.
    AudioFileInfoModel model = audio({C::AC3, Ch::STEREO, R::HZ_32000});
    model.getSampleRate().setSelectedSampleRate(R::HZ_96000);
    EXPECT_EQ(validator.getRecSampleRate(model), R::HZ_32000);
    EXPECT_FALSE(validator.isPossibleSelectedOrOriginal(model, R::HZ_96000));
    EXPECT_TRUE(validator.isPossibleSelectedOrOriginal(model, R::HZ_44100));
    validator.setSampleRate(model, R::HZ_192000);
    EXPECT_EQ(model.getSampleRate().getSelectedSampleRate(), R::HZ_192000);
}

TEST(EngineRulesAudioValidator, BitrateListAndRangeDifferPerCodec)
{
    struct Case
    {
        C selected;
        C original;
        Ch channel;
        R rate;
        std::vector<int> list;
        std::pair<int, int> range;
    };
    const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const std::vector<int> to320 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    const std::vector<int> to510 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const std::vector<int> to192 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<int> vorbis48to224 = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const std::vector<Case> cases = {
        {C::COPY, C::AC3, Ch::STEREO, R::HZ_44100, all, {8, 320}},
        {C::AC3, C::AC3, Ch::MONO, R::HZ_48000, all, {8, 32}},
        {C::AC3, C::AC3, Ch::SIX_CHANNELS, R::HZ_48000, all, {384, 640}},
        {C::AC3, C::AC3, Ch::STEREO, R::HZ_48000, all, {64, 192}},
        {C::E_AC3, C::AAC, Ch::SIX_CHANNELS, R::HZ_48000, all, {192, 786}},
        {C::E_AC3, C::AAC, Ch::STEREO, R::HZ_48000, all, {32, 128}},
        {C::MP2, C::MP2, Ch::STEREO, R::HZ_48000, to320, {32, 384}},
        {C::OPUS, C::OPUS, Ch::STEREO, R::HZ_48000, to510, {6, 510}},
        {C::FLAC, C::FLAC, Ch::STEREO, R::HZ_48000, to320, {32, 640}},
        {C::ALAC, C::ALAC, Ch::STEREO, R::HZ_48000, to320, {32, 640}},
        {C::WMAV1, C::WMAV1, Ch::STEREO, R::HZ_44100, to192, {32, 192}},
        {C::WMAV2, C::WMAV2, Ch::STEREO, R::HZ_44100, to192, {32, 192}},
        {C::AAC, C::AAC, Ch::STEREO, R::HZ_44100, to320, {8, 320}},
        {C::LIBMP3LAME, C::LIBMP3LAME, Ch::STEREO, R::HZ_44100, to320, {8, 320}},
        {C::PCM_S16LE, C::PCM_S16LE, Ch::STEREO, R::HZ_44100, to320, {8, 320}},
        // Vorbis: code 709 takes the Vorbis bounds for the list only, 715 for both.
        {C::VORBIS, C::VORBIS, Ch::STEREO, R::HZ_44100, vorbis48to224, {8, 320}},
        {C::LIBVORBIS, C::LIBVORBIS, Ch::STEREO, R::HZ_44100, vorbis48to224, {48, 224}},
        {C::LIBVORBIS, C::AAC, Ch::SIX_CHANNELS, R::HZ_48000, {6, 7, 8, 9, 10, 11}, {96, 224}},
        {C::LIBVORBIS, C::AAC, Ch::STEREO, R::HZ_8000, {1}, {32, 32}},
        {C::LIBVORBIS, C::AAC, Ch::STEREO, R::HZ_11025, {1, 2}, {32, 48}},
        {C::LIBVORBIS, C::AAC, Ch::STEREO, R::HZ_12000, {1, 2}, {32, 48}},
        {C::LIBVORBIS, C::AAC, Ch::STEREO, R::HZ_16000, {1, 2, 3, 4, 5, 6}, {32, 96}},
        {C::LIBVORBIS, C::AAC, Ch::STEREO, R::HZ_22050, {1, 2, 3, 4, 5}, {32, 80}},
        {C::LIBVORBIS, C::AAC, Ch::STEREO, R::HZ_24000, {1, 2, 3, 4, 5}, {32, 80}},
        {C::LIBVORBIS, C::AAC, Ch::STEREO, R::HZ_32000, {2, 3, 4, 5, 6, 7, 8, 9}, {48, 160}},
        {C::LIBVORBIS, C::AAC, Ch::STEREO, R::HZ_96000, to320, {32, 320}},
        {C::COPY, C::VORBIS, Ch::SIX_CHANNELS, R::HZ_44100, {6, 7, 8, 9, 10, 11}, {8, 320}},
    };
    const AudioBitrateValidator validator;
    for (const Case &c : cases) {
        AudioFileInfoModel model = audio({c.selected, c.channel, c.rate});
        model.getCodec().setOriginalCodec(c.original);
        EXPECT_EQ(codes(validator.getSupportedAudioBitrateList(model)), c.list)
            << "codec " << code(c.selected) << ", rate " << code(c.rate);
        EXPECT_EQ(validator.getSupportedAudioBitrateRange(model), c.range)
            << "codec " << code(c.selected) << ", rate " << code(c.rate);
    }
}

TEST(EngineRulesAudioValidator, RecommendedBitrate)
{
    struct Case
    {
        AudioSettings settings;
        Step expected;
    };
    const std::vector<Case> cases = {
        {{C::AAC, Ch::STEREO, R::HZ_44100, 999, 999, Step::KBPS_640}, Step::KBPS_128},
        {{C::AC3, Ch::MONO, R::HZ_48000, 999, 999, Step::KBPS_640}, Step::KBPS_32},
        {{C::E_AC3, Ch::SIX_CHANNELS, R::HZ_48000, 999, 999, Step::KBPS_640}, Step::KBPS_320},
        // A selected value inside the range keeps the selected step, even one that does not match.
        {{C::AAC, Ch::STEREO, R::HZ_44100, 100, 999, Step::KBPS_96}, Step::KBPS_96},
        {{C::AAC, Ch::STEREO, R::HZ_44100, 999, 100, Step::KBPS_640}, Step::ORIGINAL},
        {{C::AAC, Ch::STEREO, R::HZ_44100, 999, 192, Step::KBPS_640}, Step::KBPS_192},
        {{C::AC3, Ch::SIX_CHANNELS, R::HZ_48000, 128, 128, Step::KBPS_128}, Step::KBPS_448},
        {{C::AC3, Ch::STEREO, R::HZ_48000, 32, 32, Step::KBPS_32}, Step::KBPS_128},
        {{C::E_AC3, Ch::STEREO, R::HZ_48000, 320, 640, Step::KBPS_320}, Step::KBPS_128},
        {{C::LIBVORBIS, Ch::STEREO, R::HZ_16000, 320, 320, Step::KBPS_320}, Step::KBPS_48},
        {{C::LIBVORBIS, Ch::STEREO, R::HZ_8000, 320, 320, Step::KBPS_320}, Step::KBPS_32},
        {{C::LIBVORBIS, Ch::STEREO, R::HZ_32000, 320, 320, Step::KBPS_320}, Step::KBPS_128},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(code(AudioBitrateValidator().getRecBitrate(audio(c.settings))), code(c.expected))
            << "codec " << code(c.settings.codec) << ", selected " << c.settings.selectedKbps
            << ", original " << c.settings.originalKbps;
    }
}

TEST(EngineRulesAudioValidator, StepValues)
{
    const std::vector<std::pair<Step, int>> cases = {
        {Step::KBPS_32, 32},   {Step::KBPS_56, 56},   {Step::KBPS_112, 112},
        {Step::KBPS_224, 224}, {Step::KBPS_448, 448}, {Step::KBPS_510, 510},
        {Step::KBPS_640, 640}, {Step::ORIGINAL, 128}, {static_cast<Step>(17), 128},
    };
    for (const auto &[step, kbps] : cases) {
        EXPECT_EQ(AudioBitrateValidator().getValueFromEnum(step), kbps) << code(step);
    }
}

TEST(EngineRulesAudioValidator, BitrateWrites)
{
    // An AAC record (range 8 to 320) with 256 kbit/s selected and 192 kbit/s original.
    struct Case
    {
        const char *what;
        void (*write)(AudioFileInfoModel &);
        int selectedKbps;
        int selectedPercentage;
    };
    static const AudioBitrateValidator validator;
    const std::vector<Case> cases = {
        {"step 14 (448) is out of range",
         [](AudioFileInfoModel &m) { validator.setAudioBitrate(m, Step::KBPS_448); }, 256, 100},
        {"step 0 writes the original",
         [](AudioFileInfoModel &m) { validator.setAudioBitrate(m, Step::ORIGINAL); }, 192, 100},
        {"step 17 writes 128",
         [](AudioFileInfoModel &m) { validator.setAudioBitrate(m, static_cast<Step>(17)); }, 128,
         100},
        {"step 1 writes 32",
         [](AudioFileInfoModel &m) { validator.setAudioBitrate(m, Step::KBPS_32); }, 32, 100},
        {"kbit/s inside the range", [](AudioFileInfoModel &m) { validator.setAudioBitrate(m, 8); },
         8, 100},
        {"kbit/s above the range", [](AudioFileInfoModel &m) { validator.setAudioBitrate(m, 321); },
         256, 100},
        {"kbit/s below the range", [](AudioFileInfoModel &m) { validator.setAudioBitrate(m, 7); },
         256, 100},
        {"half of the original",
         [](AudioFileInfoModel &m) { validator.setAudioBitrateFromPercentage(m, 50); }, 96, 50},
        {"a third, rounded toward zero",
         [](AudioFileInfoModel &m) { validator.setAudioBitrateFromPercentage(m, 33); }, 63, 33},
        {"double is limited to the highest",
         [](AudioFileInfoModel &m) { validator.setAudioBitrateFromPercentage(m, 200); }, 320, 200},
        {"the lowest is not applied",
         [](AudioFileInfoModel &m) { validator.setAudioBitrateFromPercentage(m, 2); }, 3, 2},
        {"zero percent",
         [](AudioFileInfoModel &m) { validator.setAudioBitrateFromPercentage(m, 0); }, 0, 0},
    };
    for (const Case &c : cases) {
        AudioFileInfoModel model =
            audio({C::AAC, Ch::STEREO, R::HZ_44100, 256, 192, Step::KBPS_256});
        c.write(model);
        EXPECT_EQ(model.getBitrate().getSelectedBitrate(), c.selectedKbps) << c.what;
        EXPECT_EQ(model.getBitrate().getSelectedPercentage(), c.selectedPercentage) << c.what;
        EXPECT_EQ(model.getBitrate().getSelectedBitrateType(), Step::KBPS_256) << c.what;
        EXPECT_EQ(model.getBitrate().getOriginalBitrate(), 192) << c.what;
    }
    // Step 0 with an original outside the range leaves the record unchanged.
    AudioFileInfoModel model = audio({C::AAC, Ch::STEREO, R::HZ_44100, 256, 999, Step::KBPS_256});
    validator.setAudioBitrate(model, Step::ORIGINAL);
    EXPECT_EQ(model.getBitrate().getSelectedBitrate(), 256);
    EXPECT_TRUE(validator.ifPossibleSelectedOrOriginal(model, 320));
    EXPECT_FALSE(validator.ifPossibleSelectedOrOriginal(model, 999));
}

TEST(EngineRulesAudioValidator, CompressionStatusRules)
{
    struct Case
    {
        C codec;
        Ch channel;
        R rate;
        bool statusBefore;
        AudioEncodingType typeBefore;
        bool statusAfter;
        AudioEncodingType typeAfter;
    };
    using E = AudioEncodingType;
    const std::vector<Case> cases = {
        {C::LIBVORBIS, Ch::SIX_CHANNELS, R::HZ_32000, true, E::BITRATE, false, E::BITRATE},
        {C::LIBVORBIS, Ch::SIX_CHANNELS, R::HZ_44100, true, E::BITRATE, true, E::BITRATE},
        {C::LIBVORBIS, Ch::SIX_CHANNELS, R::HZ_192000, true, E::QUALITY, true, E::QUALITY},
        {C::LIBVORBIS, Ch::EIGHT_CHANNELS, R::HZ_96000, true, E::BITRATE, false, E::BITRATE},
        {C::LIBVORBIS, Ch::STEREO, R::HZ_8000, true, E::BITRATE, true, E::BITRATE},
        {C::LIBVORBIS, Ch::EIGHT_CHANNELS, R::HZ_96000, false, E::BITRATE, false, E::BITRATE},
        {C::VORBIS, Ch::EIGHT_CHANNELS, R::HZ_8000, true, E::BITRATE, true, E::BITRATE},
        {C::PCM_S16LE, Ch::STEREO, R::HZ_44100, true, E::QUALITY, false, E::QUALITY},
        {C::FLAC, Ch::STEREO, R::HZ_44100, true, E::BITRATE, true, E::QUALITY},
        {C::ALAC, Ch::STEREO, R::HZ_44100, false, E::BITRATE, false, E::QUALITY},
        {C::AC3, Ch::STEREO, R::HZ_48000, true, E::QUALITY, true, E::BITRATE},
        {C::MP2, Ch::STEREO, R::HZ_48000, true, E::QUALITY, true, E::BITRATE},
        {C::AAC, Ch::STEREO, R::HZ_44100, true, E::QUALITY, true, E::QUALITY},
        {C::AAC, Ch::STEREO, R::HZ_44100, true, E::BITRATE, true, E::BITRATE},
    };
    const AudioCompressionValidator validator;
    for (const Case &c : cases) {
        AudioFileInfoModel model = audio({c.codec, c.channel, c.rate});
        model.getAudioCompression().setCompressionStatus(c.statusBefore);
        model.getAudioCompression().setAudioEncodingType(c.typeBefore);
        validator.updateCompressionStatus(model);
        EXPECT_EQ(model.getAudioCompression().getCompressionStatus(), c.statusAfter)
            << "codec " << code(c.codec) << ", channel " << code(c.channel);
        EXPECT_EQ(code(model.getAudioCompression().getAudioEncodingType()), code(c.typeAfter))
            << "codec " << code(c.codec);
    }
}

TEST(EngineRulesAudioValidator, EncodingTypesAndPlainCompressionWrites)
{
    const std::vector<std::pair<AudioFileInfoModel, std::vector<int>>> cases = {
        {audioWithCodec(C::AC3, C::AAC), {802}},
        {audioWithCodec(C::MP2, C::AAC), {802}},
        {audioWithCodec(C::FLAC, C::AAC), {803}},
        {audioWithCodec(C::ALAC, C::AAC), {803}},
        {audioWithCodec(C::COPY, C::FLAC), {803}},
        {audioWithCodec(C::COPY, C::COPY), {802, 803}},
        {audioWithCodec(C::AAC, C::FLAC), {802, 803}},
    };
    const AudioCompressionValidator validator;
    for (const auto &[model, expected] : cases) {
        EXPECT_EQ(codes(validator.getSupportedEncodingList(model)), expected)
            << "codec " << code(model.getCodec().getSelectedCodec());
    }

    AudioFileInfoModel model = audio({});
    validator.enableCompression(model);
    EXPECT_TRUE(model.getAudioCompression().getCompressionStatus());
    validator.disableCompression(model);
    EXPECT_FALSE(model.getAudioCompression().getCompressionStatus());
    validator.setEncodingType(model, AudioEncodingType::QUALITY);
    validator.setAudioQuality(model, AudioQualityType::QUALITY_7);
    EXPECT_EQ(model.getAudioCompression().getAudioEncodingType(), AudioEncodingType::QUALITY);
    EXPECT_EQ(model.getAudioCompression().getAudioQualityType(), AudioQualityType::QUALITY_7);
}

TEST(EngineRulesAudioValidator, ProcessModeFollowsTheStreamCopyCheck)
{
    const AudioFileInfoModel copyable = audio({});
    AudioFileInfoModel changedCodec = audio({});
    changedCodec.getCodec().setSelectedCodec(C::FLAC);
    AudioFileInfoModel louder = audio({});
    louder.getAudioVolume().setAudioVolume(1.5F);

    AudioProcessModeValidator validator;
    using P = ProcessModeType;
    EXPECT_EQ(codes(validator.getSupportedProcessList(copyable)), (std::vector<int>{0, 1}));
    EXPECT_EQ(validator.getRecommendedProcessMode(copyable), P::FAST);
    EXPECT_EQ(codes(validator.getSupportedProcessList(changedCodec)), std::vector<int>{1});
    EXPECT_EQ(validator.getRecommendedProcessMode(changedCodec), P::CONVERT);
    EXPECT_EQ(validator.getRecommendedProcessMode(louder), P::CONVERT);

    const std::vector<std::pair<std::vector<AudioFileInfoModel>, P>> lists = {
        {{}, P::CONVERT},
        {{changedCodec, louder}, P::CONVERT},
        {{changedCodec, copyable}, P::FAST},
    };
    for (const auto &[list, expected] : lists) {
        EXPECT_EQ(validator.getRecommendedProcessMode(list), expected) << list.size();
        EXPECT_EQ(codes(validator.getSupportedProcessList(list)),
                  expected == P::FAST ? (std::vector<int>{0, 1}) : std::vector<int>{1});
    }

    EXPECT_EQ(validator.getSelectedProcessMode(), P::FAST);
    validator.setSelectedProcessMode(P::CONVERT);
    EXPECT_EQ(validator.getSelectedProcessMode(), P::CONVERT);
    AudioFileInfoModel model = audio({});
    validator.setProcessMode(model, P::CONVERT);
    EXPECT_EQ(model.getAudioProcessMode().getSelectedProcessMode(), P::CONVERT);
}

} // namespace
