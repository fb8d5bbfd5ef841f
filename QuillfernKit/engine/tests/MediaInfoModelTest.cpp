#include "EngineSamples.h"

#include <gtest/gtest.h>

TEST(MediaInfoModel, FileInfoModelStartsWithEmptyListsAndOwnCopies)
{
    AudioFileInfoModel audio = EngineSamples::audioModel();
    FileInfoModel model(audio, EngineSamples::videoModel());
    EXPECT_TRUE(model.getSubtitleList().empty());
    EXPECT_TRUE(model.getAudioStreamList().empty());

    audio.getBitrate().setSelectedBitrate(320);
    EXPECT_EQ(model.getAudioInfoModel().getBitrate().getSelectedBitrate(), 128);

    model.addSubtitle(SubtitleInfoModel("English", SubtitleCodecType::SUBRIP, false, ""));
    model.addAudioStream(AudioStreamInfoModel("Audio1", AudioCodecType::AAC, true, "eng"));
    model.addAudioStream(AudioStreamInfoModel("Audio2", AudioCodecType::AC3, false, "fra"));
    ASSERT_EQ(model.getAudioStreamList().size(), 2u);
    EXPECT_EQ(model.getAudioStreamList()[1].getName(), "Audio2");
    EXPECT_EQ(model.getSubtitleList()[0].getCodec(), SubtitleCodecType::SUBRIP);
}

TEST(MediaInfoModel, GettersChangeTheRecordInPlaceButCopiesAreIndependent)
{
    AudioFileInfoModel model = EngineSamples::audioModel();
    AudioFileInfoModel copy = model;

    model.getBitrate().setSelectedBitrate(64);
    model.getCodec().setSelectedCodec(AudioCodecType::AAC);
    model.getFilePath().setOutputPath("/media/other.mp3");
    EXPECT_EQ(model.getBitrate().getSelectedBitrate(), 64);
    EXPECT_EQ(model.getCodec().getSelectedCodec(), AudioCodecType::AAC);
    EXPECT_EQ(model.getFilePath().getOutputPath(), "/media/other.mp3");

    copy.getBitrate().setSelectedBitrate(32);
    EXPECT_EQ(model.getBitrate().getSelectedBitrate(), 64);
    EXPECT_EQ(copy.getBitrate().getSelectedBitrate(), 32);
    EXPECT_EQ(copy.getFilePath().getOutputPath(), "/media/output.mp3");

    FileInfoModel whole = EngineSamples::fileInfoModel();
    whole.getVideoInfoModel().getResolution().getSelectedResolution().setHeight(720);
    EXPECT_EQ(whole.getVideoInfoModel().getResolution().getSelectedResolution().getHeight(), 720);
    EXPECT_EQ(whole.getVideoInfoModel().getResolution().getOriginalResolution().getHeight(), 1080);
}

TEST(MediaInfoModel, RotationAccessorsAllAddressTheSelectedRotation)
{
    VideoRotation rotation(VideoRotationType::NONE, VideoRotationType::ROTATE_MINUS_90);
    EXPECT_EQ(rotation.getOriginalVideoRotation(), VideoRotationType::NONE);

    rotation.setOriginalVideoRotation(VideoRotationType::ROTATE_90);
    EXPECT_EQ(rotation.getSelectedVideoRotation(), VideoRotationType::ROTATE_90);
    EXPECT_EQ(rotation.getOriginalVideoRotation(), VideoRotationType::ROTATE_90);
    EXPECT_EQ(rotation.probedVideoRotation(), VideoRotationType::ROTATE_MINUS_90);

    rotation.setSelectedVideoRotation(VideoRotationType::ROTATE_180);
    EXPECT_EQ(rotation.getOriginalVideoRotation(), VideoRotationType::ROTATE_180);
}

TEST(MediaInfoModel, AppendTextIsReplacedNotAppended)
{
    SubtitleInfoModel subtitle("English", SubtitleCodecType::SRT, false, "");
    subtitle.addAppendText("first");
    subtitle.addAppendText("second");
    EXPECT_EQ(subtitle.getAppendText(), "second");

    AudioStreamInfoModel stream("Audio1", AudioCodecType::AAC, false, "one");
    stream.addAppendText("two");
    EXPECT_EQ(stream.getAppendText(), "two");
}

TEST(MediaInfoModel, LevelAndProfileKeepSelectedBeforeOriginal)
{
    EncodingLevel level(EncodingLevelType::LEVEL_4_1, EncodingLevelType::LEVEL_3_0);
    EXPECT_EQ(level.getSelectedEncodingLevel(), EncodingLevelType::LEVEL_4_1);
    EXPECT_EQ(level.getOriginalEncodingLevel(), EncodingLevelType::LEVEL_3_0);
    level.setOriginalEncodingLevel(EncodingLevelType::LEVEL_5_1);
    EXPECT_EQ(level.getSelectedEncodingLevel(), EncodingLevelType::LEVEL_4_1);
    EXPECT_EQ(level.getOriginalEncodingLevel(), EncodingLevelType::LEVEL_5_1);

    EncodingProfile profile(EncodingProfileType::HIGH, EncodingProfileType::MAIN);
    EXPECT_EQ(profile.getSelectedEncodingProfile(), EncodingProfileType::HIGH);
    EXPECT_EQ(profile.getOriginalEncodingProfile(), EncodingProfileType::MAIN);
}

TEST(MediaInfoModel, CompressionFlagsAndVideoCodecValues)
{
    VideoCompression compression(false, false, VideoEncodingType::X264, 23, PresetType::FAST);
    compression.enableHighQualityCompression();
    EXPECT_TRUE(compression.getHighQualityCompressionStatus());
    EXPECT_FALSE(compression.getCompressionStatus());
    compression.enableCompression();
    compression.disableHighQualityCompression();
    EXPECT_TRUE(compression.getCompressionStatus());
    EXPECT_FALSE(compression.getHighQualityCompressionStatus());
    compression.getPreset() = PresetType::SLOW;
    EXPECT_EQ(compression.getPreset(), PresetType::SLOW);

    VideoFileInfoModel video = EngineSamples::videoModel();
    video.getCodec().setSelectedCodec(VideoCodecType::H265);
    EXPECT_EQ(video.getCodec().getSelectedCodec(), VideoCodecType::H265);
    EXPECT_EQ(video.getCodec().getOriginalCodec(), VideoCodecType::H264);
}
