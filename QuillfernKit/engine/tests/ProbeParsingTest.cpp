#include "probe/AudioInfoParser.h"
#include "probe/SubtitleInfoParser.h"
#include "probe/VideoInfoParser.h"
#include "ProbeFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct AudioExpectation
{
    std::string fixture;
    std::string inputPath;
    double duration;
    double size;
    double startTime;
    AudioFileFormatType format;
    AudioCodecType codec;
    AudioChannelType channel;
    SampleRateType rate;
    int bitrate;
    AudioBitrateType bitrateType;
};

} // namespace

TEST(ProbeParsing, AudioPartOfRealReports)
{
    using F = AudioFileFormatType;
    using C = AudioCodecType;
    using Ch = AudioChannelType;
    using R = SampleRateType;
    using B = AudioBitrateType;
    const AudioExpectation cases[] = {
        {"mp3", "/media/input.mp3", 2037.551, 33.062, 25.057, F::MP3, C::LIBMP3LAME, Ch::STEREO,
         R::HZ_44100, 128, B::KBPS_128},
        // PCM is not an accepted codec text: it reads as copy; 9216 kbit/s is no step.
        {"wav6", "/media/input.wav", 2000.0, 2304.102, 0.0, F::WAV, C::COPY, Ch::SIX_CHANNELS,
         R::HZ_96000, 9216, B::ORIGINAL},
        {"m4a", "/media/input.m4a", 2000.0, 25.493, 0.0, F::M4A, C::AAC, Ch::STEREO, R::HZ_44100,
         96, B::KBPS_96},
        {"flac", "/media/input.flac", 2000.0, 32.487, 0.0, F::FLAC, C::FLAC, Ch::MONO, R::HZ_44100,
         0, B::ORIGINAL},
        // WebM streams carry no duration: the audio duration stays 0.
        {"webm", "/media/input.webm", 0.0, 18.975, -7.0, F::ORIGINAL, C::OPUS, Ch::MONO,
         R::HZ_48000, 0, B::ORIGINAL},
        {"mp4", "/media/input.mp4", 2000.0, 92.238, 0.0, F::MP4, C::AAC, Ch::MONO, R::HZ_44100, 69,
         B::ORIGINAL},
        // A video without sound: every audio field at its value when absent.
        {"silent", "/media/input.mp4", 0.0, 31.854, 0.0, F::MP4, C::COPY, Ch::MONO, R::HZ_44100, 0,
         B::ORIGINAL},
    };
    const AudioInfoParser parser;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        AudioFileInfoModel model =
            parser.getAudioFileInfoModel(ProbeFixtures::probe(c.fixture), "/out/a.mp3", "/tmp/t");
        EXPECT_EQ(model.getFilePath().getInputPath(), c.inputPath);
        EXPECT_EQ(model.getFilePath().getOutputPath(), "/out/a.mp3");
        EXPECT_EQ(model.getFilePath().getTempPath(), "/tmp/t");
        EXPECT_EQ(model.getFileTitle(), "input1.mp4");
        EXPECT_NEAR(model.getFileDuration(), c.duration, 1e-6);
        EXPECT_NEAR(model.getFileSize(), c.size, 1e-9);
        EXPECT_NEAR(model.getStartTime(), c.startTime, 1e-6);
        EXPECT_EQ(model.getFormat().getOriginalFileFormat(), c.format);
        EXPECT_EQ(model.getFormat().getSelectedFileFormat(), c.format);
        EXPECT_EQ(model.getCodec().getOriginalCodec(), c.codec);
        EXPECT_EQ(model.getCodec().getSelectedCodec(), c.codec);
        EXPECT_EQ(model.getChannel().getSelectedChannel(), c.channel);
        EXPECT_EQ(model.getSampleRate().getSelectedSampleRate(), c.rate);
        EXPECT_EQ(model.getBitrate().getOriginalBitrate(), c.bitrate);
        EXPECT_EQ(model.getBitrate().getSelectedBitrate(), c.bitrate);
        EXPECT_EQ(model.getBitrate().getSelectedPercentage(), 100);
        EXPECT_EQ(model.getBitrate().getSelectedBitrateType(), c.bitrateType);
        EXPECT_FALSE(model.getAudioCompression().getCompressionStatus());
        EXPECT_EQ(model.getAudioCompression().getAudioEncodingType(), AudioEncodingType::BITRATE);
        EXPECT_EQ(model.getAudioCompression().getAudioQualityType(), AudioQualityType::QUALITY_4);
        EXPECT_FALSE(model.getDisableVideo().isVideoDisabled());
        EXPECT_FLOAT_EQ(model.getAudioVolume().getAudioVolume(), 1.0f);
        EXPECT_EQ(model.getAudioProcessMode().getSelectedProcessMode(), ProcessModeType::FAST);
    }
}

TEST(ProbeParsing, EmptyOrBrokenTextGivesTheDocumentedDefaults)
{
    const AudioInfoParser audio;
    for (const std::string text : {"", "{}", "not json", "{\"streams\": [", "[1,2]"}) {
        SCOPED_TRACE(text);
        AudioFileInfoModel model = audio.getAudioFileInfoModel(text, "", "");
        EXPECT_EQ(model.getFilePath().getInputPath(), "");
        EXPECT_EQ(model.getFileDuration(), 0.0);
        EXPECT_EQ(model.getFileSize(), 0.0);
        EXPECT_EQ(model.getFormat().getOriginalFileFormat(), AudioFileFormatType::ORIGINAL);
        EXPECT_EQ(model.getCodec().getOriginalCodec(), AudioCodecType::COPY);
        EXPECT_EQ(model.getChannel().getOriginalChannel(), AudioChannelType::MONO);
        EXPECT_EQ(model.getSampleRate().getOriginalSampleRate(), SampleRateType::HZ_44100);
        EXPECT_EQ(model.getBitrate().getOriginalBitrate(), 0);
    }
    const VideoInfoParser video;
    VideoFileInfoModel model = video.getVideoFileInfoModel("", "", "", "");
    EXPECT_EQ(model.getFormat().getOriginalFormat(), VideoFileFormatType::MP4);
    EXPECT_EQ(model.getCodec().getOriginalCodec(), VideoCodecType::COPY);
    EXPECT_EQ(model.getResolution().getOriginalResolution().getWidth(), 1080);
    EXPECT_EQ(model.getResolution().getOriginalResolution().getHeight(), 1920);
    EXPECT_FLOAT_EQ(model.getFrameRate().getOriginalFrameRate(), 30.0f);
    EXPECT_EQ(model.getBitrate().getOriginalBitrate(), 5000);
    EXPECT_EQ(model.getColorRange().getOriginalColorRange(), ColorRangeType::UNSPECIFIED);
    EXPECT_EQ(model.getVideoRotation().probedVideoRotation(), VideoRotationType::NONE);
    EXPECT_EQ(model.getFileDuration(), 0.0);
}

TEST(ProbeParsing, VideoPartOfAnH264Mp4)
{
    const VideoInfoParser parser;
    VideoFileInfoModel model = parser.getVideoFileInfoModel(
        ProbeFixtures::probe("mp4"), ProbeFixtures::log("mp4"), "/out/v.mov", "/tmp/t");
    EXPECT_EQ(model.getFilePath().getInputPath(), "/media/input.mp4");
    EXPECT_EQ(model.getFilePath().getOutputPath(), "/out/v.mov");
    EXPECT_EQ(model.getFileTitle(), "input1.mp4");
    EXPECT_NEAR(model.getFileDuration(), 2002.0, 1e-6);
    EXPECT_NEAR(model.getFileSize(), 92.238, 1e-9);
    EXPECT_EQ(model.getStartTime(), 0.0);
    EXPECT_EQ(model.getFormat().getSelectedFormat(), VideoFileFormatType::MP4);
    EXPECT_EQ(model.getCodec().getSelectedCodec(), VideoCodecType::H264);
    EXPECT_EQ(model.getResolution().getSelectedResolution().getWidth(), 320);
    EXPECT_EQ(model.getResolution().getSelectedResolution().getHeight(), 240);
    EXPECT_EQ(model.getResolution().getOriginalResolutionType(), ResolutionType::P240);
    EXPECT_EQ(model.getResolution().getSelectedResolutionType(), ResolutionType::P240);
    EXPECT_FLOAT_EQ(model.getFrameRate().getOriginalFrameRate(), 29.97f);
    EXPECT_EQ(model.getFrameRate().getOriginalFrameRateType(), FrameRateType::ORIGINAL);
    EXPECT_EQ(model.getFrameRate().getSelectedFrameRateType(), FrameRateType::ORIGINAL);
    EXPECT_EQ(model.getBitrate().getSelectedBitrate(), 283);
    EXPECT_EQ(model.getBitrate().getSelectedBitrateType(), VideoBitrateType::KBPS_200);
    EXPECT_EQ(model.getPixelFormat().getSelectedPixelFormat(), PixelFormatType::YUV420P);
    EXPECT_EQ(model.getColorSpace().getSelectedColorSpace(), ColorSpaceType::AUTO);
    EXPECT_EQ(model.getEncodingLevel().getOriginalEncodingLevel(), EncodingLevelType::AUTO);
    EXPECT_EQ(model.getEncodingProfile().getOriginalEncodingProfile(), EncodingProfileType::AUTO);
    EXPECT_EQ(model.getVideoQuality().getSelectedVideoQuality(), VideoQualityType::AUTO);
    EXPECT_EQ(model.getVideoFlip().getSelectedVideoFlip(), VideoFlipType::NO_FLIP);
    EXPECT_FALSE(model.getVideoCompression().getCompressionStatus());
    EXPECT_FALSE(model.getVideoCompression().getHighQualityCompressionStatus());
    EXPECT_EQ(model.getVideoCompression().getSelectedEncodingType(), VideoEncodingType::X264);
    EXPECT_EQ(model.getVideoCompression().getSelectedCRFvalue(), 25);
    EXPECT_EQ(model.getVideoCompression().getPreset(), PresetType::FAST);
    EXPECT_EQ(model.getDisplaymatrix(), DisplayMatrixType::NONE);
    EXPECT_EQ(model.getVideoProcessMode().getSelectedProcessMode(), ProcessModeType::FAST);

    // The per-field readings that the record does not keep.
    EXPECT_EQ(parser.getOriginalProfile(ProbeFixtures::probe("mp4")), EncodingProfileType::HIGH);
    EXPECT_EQ(parser.getOriginalEncodingLevel(ProbeFixtures::probe("mp4")),
              EncodingLevelType::AUTO);
}

TEST(ProbeParsing, DisplayMatrixRotation)
{
    const VideoInfoParser parser;
    VideoFileInfoModel model = parser.getVideoFileInfoModel(ProbeFixtures::probe("rotated"),
                                                            ProbeFixtures::log("rotated"), "", "");
    EXPECT_EQ(model.getFormat().getOriginalFormat(), VideoFileFormatType::MOV);
    EXPECT_EQ(model.getDisplaymatrix(), DisplayMatrixType::ROTATE_MINUS_90);
    EXPECT_EQ(model.getVideoRotation().probedVideoRotation(), VideoRotationType::ROTATE_MINUS_90);
    EXPECT_EQ(model.getVideoRotation().getSelectedVideoRotation(), VideoRotationType::NONE);
    EXPECT_EQ(model.getVideoRotation().getOriginalVideoRotation(), VideoRotationType::NONE);
    EXPECT_EQ(model.getVideoProcessMode().getSelectedProcessMode(), ProcessModeType::FAST);
}

TEST(ProbeParsing, MatroskaWithAttachmentKeepsTheInputPath)
{
    // The attached font's "filename" tag comes before the format section.
    const std::string report = ProbeFixtures::probe("font");
    ASSERT_LT(report.find("DejaVuSans.ttf"), report.find("/media/input.mkv"));

    const VideoInfoParser video;
    VideoFileInfoModel model =
        video.getVideoFileInfoModel(report, ProbeFixtures::log("font"), "", "");
    EXPECT_EQ(model.getFilePath().getInputPath(), "/media/input.mkv");
    EXPECT_EQ(model.getFormat().getOriginalFormat(), VideoFileFormatType::MKV);
    // The first duration of the report is the attachment's.
    EXPECT_NEAR(model.getFileDuration(), 2025.0, 1e-6);
    EXPECT_EQ(model.getBitrate().getOriginalBitrate(), 5000);
    EXPECT_EQ(model.getBitrate().getSelectedBitrateType(), VideoBitrateType::KBPS_5000);
    EXPECT_NEAR(model.getStartTime(), 23.0, 1e-6);

    const AudioInfoParser audio;
    EXPECT_EQ(audio.getFilePath(report), "/media/input.mkv");
    EXPECT_EQ(audio.getOriginalFileFormat(report), AudioFileFormatType::ORIGINAL);
    EXPECT_EQ(audio.getAudioDuration(report), 0.0);
}

TEST(ProbeParsing, VideoFieldRules)
{
    const VideoInfoParser parser;
    const auto stream = [](const std::string &members) {
        return "{\"streams\": [{\"index\": 0, \"codec_name\": \"h264\", \"codec_type\": "
               "\"video\"" +
               members + "}], \"format\": {\"filename\": \"/m/clip\", \"size\": \"1234567\"}}";
    };
    EXPECT_FLOAT_EQ(parser.getOriginalFrameRate(stream(", \"avg_frame_rate\": \"0/0\"")), 30.0f);
    EXPECT_FLOAT_EQ(parser.getOriginalFrameRate(stream(", \"avg_frame_rate\": \"30000/1001\"")),
                    29.97f);
    EXPECT_FLOAT_EQ(parser.getOriginalFrameRate(stream(", \"avg_frame_rate\": \"24000/1001\"")),
                    23.97f);
    EXPECT_FLOAT_EQ(parser.getOriginalFrameRate(stream(", \"avg_frame_rate\": \"25/1\"")), 25.0f);
    EXPECT_FLOAT_EQ(parser.getOriginalFrameRate(stream(", \"avg_frame_rate\": \"25\"")), 30.0f);

    ResolutionModel size = parser.getOriginalResolution(stream(", \"height\": 720"));
    EXPECT_EQ(size.getWidth(), 1080);
    EXPECT_EQ(size.getHeight(), 720);
    size = parser.getOriginalResolution(stream(", \"width\": 99999999999, \"height\": 720"));
    EXPECT_EQ(size.getWidth(), 1080);
    EXPECT_EQ(size.getHeight(), 1920);
    size = parser.getOriginalResolution(stream(""));
    EXPECT_EQ(size.getWidth(), 1080);
    EXPECT_EQ(size.getHeight(), 1920);

    EXPECT_DOUBLE_EQ(parser.getFilesize(stream("")), 1234.567);
    EXPECT_EQ(parser.getOriginalFileFormat(stream("")), VideoFileFormatType::MP4);
    EXPECT_EQ(parser.getOriginalBitrate(stream(", \"bit_rate\": \"N/A\"")), 5000);
    EXPECT_EQ(parser.getOriginalBitrate(stream(", \"bit_rate\": \"2500999\"")), 2500);
    EXPECT_EQ(parser.getOriginalColorRange(stream(", \"color_range\": \"tv\"")),
              ColorRangeType::TV);
    EXPECT_EQ(parser.getOriginalColorSpace(stream(", \"color_space\": \"bt709\"")),
              ColorSpaceType::BT709);
    EXPECT_EQ(parser.getOriginalColorTransfer(stream(", \"color_transfer\": \"smpte2084\"")),
              ColorTRCType::SMPTE2084);
    EXPECT_EQ(parser.getOriginalColorPrimaries(stream(", \"color_primaries\": \"bt2020\"")),
              ColorPrimariesType::BT2020);
    EXPECT_EQ(parser.getOriginalEncodingLevel(stream(", \"level\": 41")),
              EncodingLevelType::LEVEL_4_1);
    EXPECT_EQ(parser.getOriginalEncodingLevel(stream(", \"level\": -99")), EncodingLevelType::AUTO);

    const std::string mpeg2 = "{\"streams\": [{\"codec_name\": \"mpeg2video\", \"codec_type\": "
                              "\"video\", \"level\": 8}]}";
    EXPECT_EQ(parser.getOriginalEncodingLevel(mpeg2), EncodingLevelType::MAIN);
    const std::string mpeg2WithoutLevel =
        "{\"streams\": [{\"codec_name\": \"mpeg2video\", \"codec_type\": \"video\"}]}";
    EXPECT_EQ(parser.getOriginalEncodingLevel(mpeg2WithoutLevel), EncodingLevelType::HIGH);
}

TEST(ProbeParsing, AudioFieldRules)
{
    const AudioInfoParser parser;
    const std::string report = "{\"streams\": [{\"codec_name\": \"aac\", \"codec_type\": "
                               "\"audio\", \"sample_rate\": \"44100\", \"bit_rate\": \"128000\"}],"
                               " \"format\": {\"filename\": \"/m/a.b/song\"}}";
    AudioFileInfoModel model = parser.getAudioFileInfoModel(report, "", "");
    EXPECT_EQ(model.getBitrate().getOriginalBitrate(), 128);
    EXPECT_EQ(model.getBitrate().getSelectedBitrateType(), AudioBitrateType::KBPS_128);
    EXPECT_EQ(model.getSampleRate().getOriginalSampleRate(), SampleRateType::HZ_44100);
    // No channel count in the report.
    EXPECT_EQ(model.getChannel().getOriginalChannel(), AudioChannelType::MONO);
    // The text after the last "." of the whole path: "b/song" is no container.
    EXPECT_EQ(model.getFormat().getOriginalFileFormat(), AudioFileFormatType::ORIGINAL);

    // The channel count of the first audio stream that states one.
    const std::string two = "{\"streams\": [{\"codec_name\": \"aac\", \"codec_type\": \"audio\"},"
                            " {\"codec_name\": \"ac3\", \"codec_type\": \"audio\", \"channels\": "
                            "6}]}";
    EXPECT_EQ(parser.getOriginalChannel(two), AudioChannelType::SIX_CHANNELS);
    EXPECT_EQ(parser.getOriginalCodec(two), AudioCodecType::AAC);
}

TEST(ProbeParsing, DurationFallsBackToTheNullRunLog)
{
    const VideoInfoParser parser;
    const std::string noDuration = "{\"streams\": [{\"codec_type\": \"video\"}], \"format\": {}}";
    const std::string zeroDuration =
        "{\"streams\": [{\"codec_type\": \"video\", \"duration\": \"0.000000\"}], "
        "\"format\": {\"duration\": \"9.0\"}}";
    const std::string log = "frame=1 time=00:00:01.50 bitrate=N/A\rframe=9 time=00:03:25.43 "
                            "bitrate=N/A speed=1x\nvideo:1kB";
    EXPECT_DOUBLE_EQ(parser.getVideoDuration(noDuration, log), 205430.0);
    EXPECT_DOUBLE_EQ(parser.getVideoDuration(zeroDuration, log), 205430.0);
    EXPECT_DOUBLE_EQ(parser.getVideoDuration(noDuration, "no times here"), 0.0);
    EXPECT_DOUBLE_EQ(parser.getVideoDurationFromNillInfoMessage("time=00:00:01.5"), 1500.0);
    EXPECT_DOUBLE_EQ(parser.getVideoDurationFromNillInfoMessage("time=01:02:03.4567"), 3723456.0);
    // A last entry without a time is passed over.
    EXPECT_DOUBLE_EQ(parser.getVideoDurationFromNillInfoMessage("time=00:00:02.00 x time=N/A"),
                     2000.0);
    EXPECT_DOUBLE_EQ(parser.getVideoDurationFromNillInfoMessage("time=N/A"), 0.0);
    EXPECT_DOUBLE_EQ(
        parser.getVideoDurationFromNillInfoMessage("time=99999999999999999999999:00:00.00"), 0.0);
    EXPECT_DOUBLE_EQ(parser.getVideoDurationFromNillInfoMessage("time=-00:00:01.00"), 0.0);

    // A real null run of an audio-only WebM, whose report has no stream duration.
    EXPECT_NEAR(parser.getVideoDurationFromNillInfoMessage(ProbeFixtures::log("webm")), 2000.0,
                1.0);
}

TEST(ProbeParsing, StreamListsSkipStreamsWithoutLanguage)
{
    const AudioInfoParser audio;
    const auto streams = audio.getAudioStreamInfoList(ProbeFixtures::probe("languages"));
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_EQ(streams[0].getName(), "Audio1");
    EXPECT_EQ(streams[0].getAppendText(), "eng");
    EXPECT_EQ(streams[0].getCodec(), AudioCodecType::AAC);
    EXPECT_FALSE(streams[0].getIsSelected());
    EXPECT_EQ(streams[1].getName(), "Audio2");
    EXPECT_EQ(streams[1].getAppendText(), "fra");

    const std::string subtitles =
        "{\"streams\": [{\"codec_name\": \"subrip\", \"codec_type\": \"subtitle\", \"tags\": "
        "{\"language\": \"deu\"}}, {\"codec_name\": \"ass\", \"codec_type\": \"subtitle\"}, "
        "{\"codec_name\": \"mov_text\", \"codec_type\": \"subtitle\", \"tags\": {\"language\": "
        "\"ita\"}}]}";
    const auto list = SubtitleInfoParser().getSubtitleInfoList(subtitles);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].getName(), "Subtitle1");
    EXPECT_EQ(list[0].getCodec(), SubtitleCodecType::SUBRIP);
    EXPECT_EQ(list[1].getName(), "Subtitle2");
    EXPECT_EQ(list[1].getCodec(), SubtitleCodecType::MOV_TEXT);
    EXPECT_EQ(list[1].getAppendText(), "ita");
    EXPECT_TRUE(SubtitleInfoParser().getSubtitleInfoList(ProbeFixtures::probe("mp4")).empty());
}
