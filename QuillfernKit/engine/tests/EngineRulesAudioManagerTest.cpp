#include "EngineRulesRecords.h"

#include "facades/AudioConverterManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace EngineRulesRecords;
using C = AudioCodecType;
using Ch = AudioChannelType;
using P = ProcessModeType;
using R = SampleRateType;
using Step = AudioBitrateType;

namespace {

ProcessModeType modeOf(const AudioFileInfoModel &model)
{
    return model.getAudioProcessMode().getSelectedProcessMode();
}

AudioFileInfoModel &first(AudioConverterManager &manager)
{
    return manager.getAudioFileManager().getFileList().at(0);
}

struct Outcome
{
    C codec;
    Ch channel;
    R rate;
    int kbps;
    P mode;
};

void expectOutcome(const AudioFileInfoModel &model, const Outcome &expected, const char *what)
{
    EXPECT_EQ(code(model.getCodec().getSelectedCodec()), code(expected.codec)) << what;
    EXPECT_EQ(code(model.getChannel().getSelectedChannel()), code(expected.channel)) << what;
    EXPECT_EQ(code(model.getSampleRate().getSelectedSampleRate()), code(expected.rate)) << what;
    EXPECT_EQ(model.getBitrate().getSelectedBitrate(), expected.kbps) << what;
    EXPECT_EQ(code(modeOf(model)), code(expected.mode)) << what;
}

TEST(EngineRulesAudioManager, EveryInputTakesTheMp3Road)
{
    struct Case
    {
        const char *what;
        AudioSettings probed;
        Outcome expected;
    };
    const std::vector<Case> cases = {
        {"stereo MP3 is copied",
         {C::LIBMP3LAME, Ch::STEREO, R::HZ_44100, 128, 128, Step::KBPS_128},
         {C::LIBMP3LAME, Ch::STEREO, R::HZ_44100, 128, P::FAST}},
        {"AAC keeps its bitrate and is re-encoded",
         {C::AAC, Ch::STEREO, R::HZ_44100, 256, 256, Step::KBPS_256},
         {C::LIBMP3LAME, Ch::STEREO, R::HZ_44100, 256, P::CONVERT}},
        // A PCM WAV reads as codec "copy" (702): the probe name matches no codec text.
        {"six-channel 96 kHz PCM",
         {C::COPY, Ch::SIX_CHANNELS, R::HZ_96000, 9216, 9216, Step::ORIGINAL},
         {C::LIBMP3LAME, Ch::STEREO, R::HZ_44100, 128, P::CONVERT}},
        {"mono 48 kHz Opus",
         {C::OPUS, Ch::MONO, R::HZ_48000, 64, 64, Step::KBPS_64},
         {C::LIBMP3LAME, Ch::MONO, R::HZ_48000, 64, P::CONVERT}},
        {"an MP3 above the MP3 ceiling",
         {C::LIBMP3LAME, Ch::STEREO, R::HZ_44100, 500, 500, Step::ORIGINAL},
         {C::LIBMP3LAME, Ch::STEREO, R::HZ_44100, 128, P::CONVERT}},
    };
    for (const Case &c : cases) {
        AudioConverterManager manager;
        manager.getAudioFileManager().addFile(audio(c.probed));
        manager.updateFormat(AudioFileFormatType::MP3);
        EXPECT_EQ(first(manager).getFormat().getSelectedFileFormat(), AudioFileFormatType::MP3);
        expectOutcome(first(manager), c.expected, c.what);
        EXPECT_EQ(code(manager.getProcessModeValidator().getSelectedProcessMode()),
                  code(c.expected.mode))
            << c.what;
        // The bitrate step itself is never written by the cascade.
        EXPECT_EQ(first(manager).getBitrate().getSelectedBitrateType(), c.probed.step) << c.what;
    }
}

TEST(EngineRulesAudioManager, CodecChangeDerivesChannelBeforeRateAndTheBitrateLast)
{
    // Vorbis keeps eight channels, 96 kHz falls back to 44.1 kHz, and the
    // bitrate recommended for 44.1 kHz replaces the one kept for 96 kHz.
    AudioFileInfoModel model =
        audio({C::AAC, Ch::EIGHT_CHANNELS, R::HZ_96000, 256, 256, Step::KBPS_256});
    model.getAudioCompression().setCompressionStatus(true);
    AudioConverterManager manager;
    manager.updateAudioCodec(model, C::LIBVORBIS);
    expectOutcome(model, {C::LIBVORBIS, Ch::EIGHT_CHANNELS, R::HZ_44100, 128, P::CONVERT},
                  "vorbis");
    EXPECT_FALSE(model.getAudioCompression().getCompressionStatus());
}

TEST(EngineRulesAudioManager, OverloadsDifferInWhetherTheModeIsRederived)
{
    // A copyable stereo AC-3 record at 192 kbit/s; going mono caps the range at
    // 32, so its bitrate changes and it can no longer be copied.
    struct Case
    {
        const char *what;
        std::function<void(AudioConverterManager &)> change;
        P modeAfter;
        int kbpsAfter;
    };
    const std::vector<Case> cases = {
        {"channel by index", [](AudioConverterManager &m) { m.updateAudioChannel(0, Ch::MONO); },
         P::FAST, 32},
        {"channel by record",
         [](AudioConverterManager &m) { m.updateAudioChannel(first(m), Ch::MONO); }, P::CONVERT,
         32},
        {"channel on all files", [](AudioConverterManager &m) { m.updateAudioChannel(Ch::MONO); },
         P::CONVERT, 32},
        {"rate by index", [](AudioConverterManager &m) { m.updateSampleRate(0, R::HZ_32000); },
         P::FAST, 192},
        {"rate by record",
         [](AudioConverterManager &m) { m.updateSampleRate(first(m), R::HZ_32000); }, P::CONVERT,
         192},
        {"codec by index", [](AudioConverterManager &m) { m.updateAudioCodec(0, C::AAC); }, P::FAST,
         192},
        {"codec by record", [](AudioConverterManager &m) { m.updateAudioCodec(first(m), C::AAC); },
         P::CONVERT, 192},
        {"format by index",
         [](AudioConverterManager &m) { m.updateFormat(0, AudioFileFormatType::WAV); }, P::FAST,
         192},
        {"format by record",
         [](AudioConverterManager &m) { m.updateFormat(first(m), AudioFileFormatType::WAV); },
         P::CONVERT, 192},
        {"bitrate by index",
         [](AudioConverterManager &m) { m.updateAudioBitrate(0, Step::KBPS_64); }, P::FAST, 64},
        {"bitrate by record",
         [](AudioConverterManager &m) { m.updateAudioBitrate(first(m), Step::KBPS_64); },
         P::CONVERT, 64},
        {"bitrate on all files",
         [](AudioConverterManager &m) { m.updateAudioBitrate(Step::KBPS_64); }, P::CONVERT, 64},
        {"kbit/s by index",
         [](AudioConverterManager &m) { m.updateAudioBitrateFromPrecentage(0, 96); }, P::FAST, 96},
        {"kbit/s on all files",
         [](AudioConverterManager &m) { m.updateAudioBitrateFromPrecentage(96); }, P::CONVERT, 96},
        {"kbit/s out of range",
         [](AudioConverterManager &m) { m.updateAudioBitrateFromPrecentage(320); }, P::FAST, 192},
        {"original codec by index",
         [](AudioConverterManager &m) { m.updateOriginalAudiCodec(0, C::AAC); }, P::CONVERT, 192},
        {"original codec by record",
         [](AudioConverterManager &m) { m.updateOriginalAudiCodec(first(m), C::AAC); }, P::CONVERT,
         192},
        {"original codec on all files",
         [](AudioConverterManager &m) { m.updateOriginalAudiCodec(C::AAC); }, P::CONVERT, 192},
        {"volume by index", [](AudioConverterManager &m) { m.updateAudioVolume(0, 1.5F); },
         P::CONVERT, 192},
        {"volume by record", [](AudioConverterManager &m) { m.updateAudioVolume(first(m), 1.5F); },
         P::CONVERT, 192},
        {"volume on all files", [](AudioConverterManager &m) { m.updateAudioVolume(1.5F); },
         P::CONVERT, 192},
        {"compression by index", [](AudioConverterManager &m) { m.enableCompression(0); },
         P::CONVERT, 192},
        {"compression on all files", [](AudioConverterManager &m) { m.enableCompression(); },
         P::CONVERT, 192},
        {"encoding type",
         [](AudioConverterManager &m) { m.updateEncodingType(AudioEncodingType::QUALITY); },
         P::FAST, 192},
        {"quality",
         [](AudioConverterManager &m) { m.updateQuality(0, AudioQualityType::QUALITY_1); }, P::FAST,
         192},
        {"disable video", [](AudioConverterManager &m) { m.setVideoDisabled(true); }, P::FAST, 192},
        {"a position outside the list",
         [](AudioConverterManager &m) { m.updateAudioChannel(1, Ch::MONO); }, P::FAST, 192},
    };
    for (const Case &c : cases) {
        AudioConverterManager manager;
        manager.getAudioFileManager().addFile(
            audio({C::AC3, Ch::STEREO, R::HZ_48000, 192, 192, Step::KBPS_192}));
        c.change(manager);
        EXPECT_EQ(code(modeOf(first(manager))), code(c.modeAfter)) << c.what;
        EXPECT_EQ(first(manager).getBitrate().getSelectedBitrate(), c.kbpsAfter) << c.what;
    }
}

TEST(EngineRulesAudioManager, OriginalCodecChangeLeavesTheSelectedOne)
{
    AudioConverterManager manager;
    manager.getAudioFileManager().addFile(audio({C::AC3}));
    manager.updateOriginalAudiCodec(0, C::FLAC);
    EXPECT_EQ(first(manager).getCodec().getOriginalCodec(), C::FLAC);
    EXPECT_EQ(first(manager).getCodec().getSelectedCodec(), C::AC3);
}

TEST(EngineRulesAudioManager, CompressionWritesAndTheStatusRefresh)
{
    // FLAC is sized by quality only: a refresh moves an encoding type of 802 to 803.
    AudioConverterManager manager;
    manager.getAudioFileManager().addFile(audio({C::FLAC}));
    manager.disableCompression(0);
    EXPECT_FALSE(first(manager).getAudioCompression().getCompressionStatus());
    EXPECT_EQ(first(manager).getAudioCompression().getAudioEncodingType(),
              AudioEncodingType::BITRATE);
    manager.enableCompression(0);
    EXPECT_TRUE(first(manager).getAudioCompression().getCompressionStatus());
    EXPECT_EQ(first(manager).getAudioCompression().getAudioEncodingType(),
              AudioEncodingType::QUALITY);
    manager.updateEncodingType(0, AudioEncodingType::BITRATE);
    manager.disableCompression();
    EXPECT_FALSE(first(manager).getAudioCompression().getCompressionStatus());
    EXPECT_EQ(first(manager).getAudioCompression().getAudioEncodingType(),
              AudioEncodingType::BITRATE);
    manager.updateQuality(AudioQualityType::QUALITY_6);
    EXPECT_EQ(first(manager).getAudioCompression().getAudioQualityType(),
              AudioQualityType::QUALITY_6);
    EXPECT_EQ(modeOf(first(manager)), P::FAST);
}

TEST(EngineRulesAudioManager, ProcessModeForTheWholeList)
{
    const AudioFileInfoModel copyable = audio({});
    AudioFileInfoModel louder = audio({});
    louder.getAudioVolume().setAudioVolume(2.0F);
    struct Case
    {
        const char *what;
        std::vector<AudioFileInfoModel> files;
        std::function<void(AudioConverterManager &)> change;
        P selectedAfter;
        std::vector<int> modesAfter;
    };
    const std::vector<Case> cases = {
        {"empty list, list-wide",
         {},
         [](AudioConverterManager &m) { m.updateAudioProcessMode(); },
         P::CONVERT,
         {}},
        {"empty list, format",
         {},
         [](AudioConverterManager &m) { m.updateFormat(AudioFileFormatType::MP3); },
         P::CONVERT,
         {}},
        {"empty list, FAST given",
         {},
         [](AudioConverterManager &m) { m.updateAudioProcessMode(P::FAST); },
         P::FAST,
         {}},
        {"empty list, CONVERT given",
         {},
         [](AudioConverterManager &m) { m.updateAudioProcessMode(P::CONVERT); },
         P::CONVERT,
         {}},
        {"CONVERT forces every file",
         {copyable, louder},
         [](AudioConverterManager &m) { m.updateAudioProcessMode(P::CONVERT); },
         P::CONVERT,
         {1, 1}},
        {"FAST lets each file copy where it can",
         {copyable, louder},
         [](AudioConverterManager &m) { m.updateAudioProcessMode(P::FAST); },
         P::FAST,
         {0, 1}},
        {"list-wide with one copyable file",
         {louder, copyable},
         [](AudioConverterManager &m) { m.updateAudioProcessMode(); },
         P::FAST,
         {1, 0}},
        {"list-wide with none copyable",
         {louder, louder},
         [](AudioConverterManager &m) { m.updateAudioProcessMode(); },
         P::CONVERT,
         {1, 1}},
        {"by index keeps the selected mode",
         {copyable, copyable},
         [](AudioConverterManager &m) { m.updateAudioProcessMode(1, P::CONVERT); },
         P::FAST,
         {0, 1}},
        {"by record keeps the selected mode",
         {copyable},
         [](AudioConverterManager &m) { m.updateAudioProcessMode(first(m), P::CONVERT); },
         P::FAST,
         {1}},
    };
    for (const Case &c : cases) {
        AudioConverterManager manager;
        for (const AudioFileInfoModel &file : c.files) {
            manager.getAudioFileManager().addFile(file);
        }
        c.change(manager);
        EXPECT_EQ(code(manager.getProcessModeValidator().getSelectedProcessMode()),
                  code(c.selectedAfter))
            << c.what;
        std::vector<int> modes;
        for (const AudioFileInfoModel &file : manager.getAudioFileManager().getFileList()) {
            modes.push_back(code(modeOf(file)));
        }
        EXPECT_EQ(modes, c.modesAfter) << c.what;
    }
}

TEST(EngineRulesAudioManager, PathsAndCopies)
{
    AudioConverterManager manager;
    const AudioFileInfoModel file = audio({});
    manager.getAudioFileManager().addFile(file);
    manager.getAudioFileManager().addFile(file);
    manager.updateAudioInputFilePath(1, "/work/in put.wav");
    manager.updateAudioTempFilePath(1, "/work/temp.wav");
    manager.updateAudioOutputFilePath(1, "/work/out.mp3");
    manager.updateAudioChannel(1, Ch::MONO);
    manager.renameOutputFileName("other.mp3", 1);

    EXPECT_EQ(manager.getAudioInputFilePath(1), "/work/in put.wav");
    EXPECT_EQ(manager.getAudioTempFilePath(1), "/work/temp.wav");
    EXPECT_EQ(manager.getAudioOutputFilePath(1), "/work/out.mp3");
    EXPECT_EQ(manager.getAudioInputFilePath(0), file.getFilePath().getInputPath());
    EXPECT_EQ(manager.getAudioOutputFilePath(0), file.getFilePath().getOutputPath());
    EXPECT_EQ(manager.getAudioInputFilePath(2), "");
    EXPECT_EQ(first(manager).getChannel().getSelectedChannel(), Ch::STEREO);
    EXPECT_EQ(manager.getAudioFileManager().getFileList()[1].getChannel().getSelectedChannel(),
              Ch::MONO);

    manager.setVideoDisabled(0, true);
    EXPECT_TRUE(first(manager).getDisableVideo().isVideoDisabled());
    EXPECT_FALSE(
        manager.getAudioFileManager().getFileList()[1].getDisableVideo().isVideoDisabled());
}

TEST(EngineRulesAudioManager, QueriesAnswerForTheRecordGiven)
{
    AudioConverterManager manager;
    const AudioFileInfoModel ac3 = audio({C::AC3, Ch::MONO, R::HZ_96000, 999, 999});
    EXPECT_EQ(manager.getAudioFileFormatList().size(), 12U);
    EXPECT_EQ(codes(manager.getSupportedAudioCodecList(EngineSamples::videoModel())),
              (std::vector<int>{703, 704, 705, 714, 707}));
    EXPECT_EQ(manager.getRecommendedAudioCodec(ac3, VideoFileFormatType::WEBM), C::OPUS);
    EXPECT_EQ(codes(manager.getSupportedAudioChannelList(ac3)), (std::vector<int>{902, 901, 903}));
    EXPECT_EQ(manager.getRecommendedAudioChannel(ac3), Ch::MONO);
    EXPECT_EQ(codes(manager.getSupportedSampleRateList(ac3)), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(manager.getRecommendedSampleRate(ac3), R::HZ_48000);
    EXPECT_EQ(manager.getSupportedAudioBitrateList(ac3).size(), 16U);
    EXPECT_EQ(manager.getSupportedAudioBitrateRange(ac3), (std::pair<int, int>{8, 32}));
    EXPECT_EQ(manager.getRecommendedAudioBirate(ac3), Step::KBPS_32);
    EXPECT_EQ(codes(manager.getSupportedAudioEncodingList(ac3)), std::vector<int>{802});

    EXPECT_EQ(codes(manager.getSupportedAudioProcessModeList()), std::vector<int>{1});
    manager.getAudioFileManager().addFile(audio({}));
    EXPECT_EQ(codes(manager.getSupportedAudioProcessModeList()), (std::vector<int>{0, 1}));
    EXPECT_EQ(codes(manager.getSupportedAudioProcessModeList(0)), (std::vector<int>{0, 1}));
    EXPECT_EQ(manager.getRecommendedAudioProcessMode(0), P::FAST);
    AudioFileInfoModel changed = audio({});
    changed.getBitrate().setSelectedBitrate(64);
    EXPECT_EQ(codes(manager.getSupportedAudioProcessModeList(changed)), std::vector<int>{1});
    EXPECT_EQ(manager.getRecommendedAudioProcessMode(changed), P::CONVERT);
}

} // namespace
