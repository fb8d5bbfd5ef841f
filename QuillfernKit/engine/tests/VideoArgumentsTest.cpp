#include "arguments/AudioConversionHelper.h"
#include "arguments/ThumbnailCommandBuilder.h"
#include "arguments/VideoCommandBuilder.h"
#include "arguments/VideoConversionHelper.h"
#include "EngineSamples.h"
#include "model/BitrateHelper.h"
#include "model/FileSizeHelper.h"
#include "model/ResolutionHelper.h"

#include <gtest/gtest.h>

using Args = std::vector<std::string>;

namespace {

Args videoPart(const VideoFileInfoModel &model)
{
    Args list;
    VideoCommandBuilder().build(list, model);
    return list;
}

} // namespace

TEST(VideoArguments, AllOriginalWritesCodecAndBitrateOnly)
{
    VideoFileInfoModel model = EngineSamples::videoModel();
    EXPECT_EQ(videoPart(model), (Args{"-vcodec", "libx264", "-b:v", "2500k"}));

    model.getCodec().setSelectedCodec(VideoCodecType::COPY);
    model.getCodec().setOriginalCodec(VideoCodecType::H265);
    EXPECT_EQ(videoPart(model), (Args{"-vcodec", "libx265", "-b:v", "2500k"}));
}

TEST(VideoArguments, HighQualityCompressionWritesCrfAndPresetAndMaybeTheTag)
{
    VideoFileInfoModel model = EngineSamples::videoModel();
    VideoCompression &compression = model.getVideoCompression();
    compression.enableHighQualityCompression();
    compression.setSelectedEncodingType(VideoEncodingType::X265);
    compression.setSelectedCRFvalue(23);
    compression.setSelectedPreset(PresetType::FAST);
    EXPECT_EQ(videoPart(model), (Args{"-vcodec", "libx265", "-crf", "23", "-preset", "fast"}));

    compression.enableCompression();
    EXPECT_EQ(videoPart(model),
              (Args{"-vcodec", "libx265", "-crf", "23", "-preset", "fast", "-tag:v", "hvc1"}));

    compression.disableCompression();
    compression.setSelectedPreset(PresetType::VERY_SLOW);
    model.getCodec().setSelectedCodec(VideoCodecType::H265);
    EXPECT_EQ(videoPart(model),
              (Args{"-vcodec", "libx265", "-crf", "23", "-preset", "veryslow", "-tag:v", "hvc1"}));
}

TEST(VideoArguments, FilterChainOrderIsScaleRotationFlip)
{
    VideoFileInfoModel model = EngineSamples::videoModel();
    model.getVideoRotation().setSelectedVideoRotation(VideoRotationType::ROTATE_90);
    EXPECT_EQ(videoPart(model),
              (Args{"-vcodec", "libx264", "-vf", "transpose=1", "-b:v", "2500k"}));

    model = EngineSamples::videoModel();
    Resolution &resolution = model.getResolution();
    resolution.setSelectedResolution(ResolutionModel(1280, 720));
    resolution.setSelectedResolutionType(ResolutionType::P720);
    model.getVideoFlip().setSelectedVideoFlip(VideoFlipType::HFLIP);
    EXPECT_EQ(videoPart(model),
              (Args{"-vcodec", "libx264", "-vf", "scale=1280:720,hflip", "-b:v", "2500k"}));

    model.getVideoRotation().setSelectedVideoRotation(VideoRotationType::ROTATE_180);
    EXPECT_EQ(videoPart(model),
              (Args{"-vcodec", "libx264", "-vf", "scale=1280:720,transpose=2,transpose=2,hflip",
                    "-b:v", "2500k"}));

    // A custom size chosen for a file of custom size writes no scale.
    resolution.setOriginalResolutionType(ResolutionType::CUSTOM);
    resolution.setSelectedResolutionType(ResolutionType::CUSTOM);
    model.getVideoRotation().setSelectedVideoRotation(VideoRotationType::NONE);
    EXPECT_EQ(videoPart(model), (Args{"-vcodec", "libx264", "-vf", "hflip", "-b:v", "2500k"}));
}

TEST(VideoArguments, ContainerProfileLevelFrameRateAndColours)
{
    VideoFileInfoModel model = EngineSamples::videoModel();
    model.getFormat().setSelectedFormat(VideoFileFormatType::THREE_GPP);
    model.getEncodingProfile().setSelectedEncodingProfile(EncodingProfileType::HIGH);
    model.getEncodingLevel().setSelectedEncodingLevel(EncodingLevelType::LEVEL_4_1);
    model.getFrameRate().setSelectedFrameRate(25.0f);
    model.getFrameRate().setSelectedFrameRateType(FrameRateType::FPS_25);
    model.getPixelFormat().setSelectedPixelFormat(PixelFormatType::YUV420P);
    model.getColorRange().setSelectedColorRange(ColorRangeType::TV);
    model.getColorSpace().setSelectedColorSpace(ColorSpaceType::BT709);
    model.getColorPrimaries().setSelectedColorPrimaries(ColorPrimariesType::JEDEC_P22);
    model.getColorTRC().getSelectedColorTRC() = ColorTRCType::LOG_SQRT;
    EXPECT_EQ(
        videoPart(model),
        (Args{"-vcodec",          "libx264",   "-f",           "3gp",     "-profile:v",  "high",
              "-level",           "4.1",       "-r",           "25.00",   "-b:v",        "2500k",
              "-pix_fmt",         "yuv420p",   "-color_range", "tv",      "-colorspace", "bt709",
              "-color_primaries", "jedec-p22", "-color_trc",   "log_sqrt"}));

    model = EngineSamples::videoModel();
    model.getFormat().setSelectedFormat(VideoFileFormatType::MP4);
    model.getFrameRate().setOriginalFrameRate(29.97f);
    model.getFrameRate().setSelectedFrameRate(29.97f);
    model.getFrameRate().setSelectedFrameRateType(FrameRateType::FPS_29_97);
    EXPECT_EQ(videoPart(model), (Args{"-vcodec", "libx264", "-b:v", "2500k"}));

    // A level without an ffmpeg value writes no option.
    model.getEncodingLevel().setSelectedEncodingLevel(EncodingLevelType::LEVEL_3B);
    EXPECT_EQ(videoPart(model), (Args{"-vcodec", "libx264", "-b:v", "2500k"}));
}

TEST(VideoArguments, Thumbnail)
{
    EXPECT_EQ(ThumbnailCommandBuilder().build("/media/in put.mp4", 320, 180, "/media/thumb.jpg"),
              (Args{"-i", "/media/in put.mp4", "-vf", "thumbnail,scale=320:180", "-frames:v", "1",
                    "-q:v", "2", "/media/thumb.jpg"}));
}

TEST(CopyChecks, AudioStream)
{
    const AudioConversionHelper helper;
    AudioFileInfoModel model = EngineSamples::audioModel();
    EXPECT_TRUE(helper.checkIfCanCopyAudioStream(model));

    model.getChannel().setSelectedChannel(AudioChannelType::MONO);
    EXPECT_TRUE(helper.checkIfCanCopyAudioStream(model));

    model.getFormat().setSelectedFileFormat(AudioFileFormatType::MP4);
    model.getSampleRate().setOriginalSampleRate(SampleRateType::HZ_22050);
    model.getSampleRate().setSelectedSampleRate(SampleRateType::HZ_22050);
    EXPECT_TRUE(helper.checkIfCanCopyAudioStream(model));
    model.getSampleRate().setOriginalSampleRate(SampleRateType::HZ_8000);
    model.getSampleRate().setSelectedSampleRate(SampleRateType::HZ_8000);
    EXPECT_FALSE(helper.checkIfCanCopyAudioStream(model));

    const struct
    {
        const char *change;
        void (*apply)(AudioFileInfoModel &);
    } blockers[] = {
        {"codec",
         [](AudioFileInfoModel &m) { m.getCodec().setSelectedCodec(AudioCodecType::AAC); }},
        {"bitrate", [](AudioFileInfoModel &m) { m.getBitrate().setSelectedBitrate(192); }},
        {"rate",
         [](AudioFileInfoModel &m) {
             m.getSampleRate().setSelectedSampleRate(SampleRateType::HZ_48000);
         }},
        {"compression",
         [](AudioFileInfoModel &m) { m.getAudioCompression().setCompressionStatus(true); }},
        {"volume", [](AudioFileInfoModel &m) { m.getAudioVolume().setAudioVolume(0.5f); }},
    };
    for (const auto &blocker : blockers) {
        AudioFileInfoModel changed = EngineSamples::audioModel();
        blocker.apply(changed);
        EXPECT_FALSE(helper.checkIfCanCopyAudioStream(changed)) << blocker.change;
    }

    FileInfoModel whole = EngineSamples::fileInfoModel();
    EXPECT_TRUE(helper.checkIfCanCopyAudioStream(whole));
    whole.getAudioInfoModel().getSampleRate().setOriginalSampleRate(SampleRateType::HZ_11025);
    whole.getAudioInfoModel().getSampleRate().setSelectedSampleRate(SampleRateType::HZ_11025);
    EXPECT_FALSE(helper.checkIfCanCopyAudioStream(whole));
    whole.getVideoInfoModel().getFormat().setSelectedFormat(VideoFileFormatType::MOV);
    EXPECT_TRUE(helper.checkIfCanCopyAudioStream(whole));

    EXPECT_TRUE(helper.checkSampleRateSupported(SampleRateType::HZ_16000));
    EXPECT_FALSE(helper.checkSampleRateSupported(SampleRateType::HZ_12000));
}

TEST(CopyChecks, VideoStream)
{
    const VideoConversionHelper helper;
    EXPECT_TRUE(helper.checkIfCanCopyVideoStream(EngineSamples::videoModel()));

    const struct
    {
        const char *change;
        bool copyable;
        void (*apply)(VideoFileInfoModel &);
    } cases[] = {
        {"flip", false,
         [](VideoFileInfoModel &m) {
             m.getVideoFlip().setSelectedVideoFlip(VideoFlipType::VFLIP);
         }},
        {"rotation into mov", false,
         [](VideoFileInfoModel &m) {
             m.getFormat().setSelectedFormat(VideoFileFormatType::MOV);
             m.getVideoRotation().setSelectedVideoRotation(VideoRotationType::ROTATE_90);
         }},
        {"profile", false,
         [](VideoFileInfoModel &m) {
             m.getEncodingProfile().setSelectedEncodingProfile(EncodingProfileType::HIGH);
         }},
        {"profile back to auto", true,
         [](VideoFileInfoModel &m) {
             m.getEncodingProfile().setOriginalEncodingProfile(EncodingProfileType::HIGH);
         }},
        {"level", false,
         [](VideoFileInfoModel &m) {
             m.getEncodingLevel().setSelectedEncodingLevel(EncodingLevelType::LEVEL_3_0);
         }},
        {"quality", false,
         [](VideoFileInfoModel &m) {
             m.getVideoQuality().setSelectedVideoQuality(VideoQualityType::QUALITY_2);
         }},
        {"compression", false,
         [](VideoFileInfoModel &m) { m.getVideoCompression().enableCompression(); }},
        {"high quality alone", true,
         [](VideoFileInfoModel &m) { m.getVideoCompression().enableHighQualityCompression(); }},
        {"size", false,
         [](VideoFileInfoModel &m) {
             m.getResolution().setSelectedResolution(ResolutionModel(1280, 720));
             m.getResolution().setSelectedResolutionType(ResolutionType::P720);
         }},
        {"size under original type", true,
         [](VideoFileInfoModel &m) {
             m.getResolution().setSelectedResolution(ResolutionModel(1280, 720));
             m.getResolution().setSelectedResolutionType(ResolutionType::ORIGINAL);
         }},
        {"29.97 vs 29.00", true,
         [](VideoFileInfoModel &m) {
             m.getFrameRate().setOriginalFrameRate(29.97f);
             m.getFrameRate().setSelectedFrameRate(29.0f);
         }},
        {"30 vs 25", false,
         [](VideoFileInfoModel &m) { m.getFrameRate().setSelectedFrameRate(25.0f); }},
        {"codec", false,
         [](VideoFileInfoModel &m) { m.getCodec().setSelectedCodec(VideoCodecType::H265); }},
        {"bitrate", true, [](VideoFileInfoModel &m) { m.getBitrate().setSelectedBitrate(800); }},
        {"container", true,
         [](VideoFileInfoModel &m) { m.getFormat().setSelectedFormat(VideoFileFormatType::MKV); }},
    };
    for (const auto &c : cases) {
        VideoFileInfoModel model = EngineSamples::videoModel();
        c.apply(model);
        EXPECT_EQ(helper.checkIfCanCopyVideoStream(model), c.copyable) << c.change;
    }

    EXPECT_FALSE(helper.canCopyVideoStreamWithRotation(VideoRotationType::ROTATE_90,
                                                       VideoFileFormatType::MKV));
    EXPECT_TRUE(helper.canCopyVideoStreamWithRotation(VideoRotationType::ROTATE_90,
                                                      VideoFileFormatType::MOV));
    EXPECT_TRUE(
        helper.canCopyVideoStreamWithRotation(VideoRotationType::NONE, VideoFileFormatType::MKV));
    EXPECT_TRUE(
        helper.checkExistanceUnsupportedCodecFormat(VideoCodecType::VP9, VideoFileFormatType::AVI));
}

TEST(SizeHelpers, BitrateSizeAndProportions)
{
    const BitrateHelper bitrates;
    EXPECT_EQ(bitrates.calculateBitrateForPercentage(
                  AudioBitrate(128, 128, 100, AudioBitrateType::KBPS_128), 33),
              42);
    EXPECT_EQ(bitrates.calculateBitrateForPercentage(
                  AudioBitrate(0, 0, 100, AudioBitrateType::ORIGINAL), 50),
              0);
    EXPECT_EQ(bitrates.calculateBitrateForPercentage(
                  VideoBitrate(2500, 2500, 100, VideoBitrateType::KBPS_2500), 0),
              0);
    EXPECT_EQ(bitrates.calculateBitrateForPercentage(
                  VideoBitrate(2500, 2500, 100, VideoBitrateType::KBPS_2500), 30),
              750);

    FileInfoModel whole = EngineSamples::fileInfoModel();
    // (3000 ms x 2500 kbit/s + 3000 ms x 128 kbit/s) / 2^23
    EXPECT_DOUBLE_EQ(FileSizeHelper().calculateEstimatedSize(whole),
                     (3000.0 * 2500 + 3000.0 * 128) / 8388608.0);

    const ResolutionHelper sizes;
    EXPECT_EQ(sizes.calculateWidthFromHeight(ResolutionModel(1920, 1080), 720), 1280);
    EXPECT_EQ(sizes.calculateWidthFromHeight(ResolutionModel(1080, 1920), 720), 404);
    EXPECT_EQ(sizes.calculateHeightFromWidth(ResolutionModel(1920, 1080), 1280), 720);
    EXPECT_EQ(sizes.calculateHeightFromWidth(ResolutionModel(1920, 1080), 853), 478);

    Resolution resolution(ResolutionModel(1920, 1080), ResolutionModel(1280, 720),
                          ResolutionType::P1080, ResolutionType::P720);
    EXPECT_NEAR(sizes.getResolutionChangeFactor(resolution), 720.0 / 1080.0, 1e-6);
    resolution.setSelectedResolution(ResolutionModel(3840, 2160));
    resolution.setSelectedResolutionType(ResolutionType::P2160);
    EXPECT_FLOAT_EQ(sizes.getResolutionChangeFactor(resolution), 1.0f);
    resolution.setSelectedResolutionType(ResolutionType::ORIGINAL);
    resolution.setSelectedResolution(ResolutionModel(640, 360));
    EXPECT_FLOAT_EQ(sizes.getResolutionChangeFactor(resolution), 1.0f);
    resolution.setSelectedResolutionType(ResolutionType::P1080);
    EXPECT_FLOAT_EQ(sizes.getResolutionChangeFactor(resolution), 1.0f);
}
