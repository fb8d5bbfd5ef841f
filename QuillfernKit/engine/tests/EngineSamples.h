#pragma once

#include "model/AudioFileInfoModel.h"
#include "model/FileInfoModel.h"
#include "model/VideoFileInfoModel.h"

#include <string>

// Records as a probe of a plain stereo MP3 and of an H.264 1920x1080 video
// would leave them: every selected value equal to the original one.
namespace EngineSamples {

inline AudioFileInfoModel audioModel(const std::string &inputPath = "/media/input.mp3",
                                     const std::string &outputPath = "/media/output.mp3")
{
    return AudioFileInfoModel(
        FilePath(inputPath, outputPath, ""), "input1.mp4",
        AudioFileFormat(AudioFileFormatType::MP3, AudioFileFormatType::MP3),
        AudioCodec(AudioCodecType::LIBMP3LAME, AudioCodecType::LIBMP3LAME),
        AudioChannel(AudioChannelType::STEREO, AudioChannelType::STEREO),
        SampleRate(SampleRateType::HZ_44100, SampleRateType::HZ_44100),
        AudioBitrate(128, 128, 100, AudioBitrateType::KBPS_128),
        AudioCompression(false, AudioEncodingType::BITRATE, AudioQualityType::QUALITY_4),
        AudioProcessMode(ProcessModeType::FAST), DisableVideo(false), AudioVolume(1.0f), 3000.0,
        48.0, 0.0);
}

inline VideoFileInfoModel videoModel(const std::string &inputPath = "/media/input.mp4",
                                     const std::string &outputPath = "/media/output.mov")
{
    return VideoFileInfoModel(
        FilePath(inputPath, outputPath, ""), "input1.mp4",
        VideoFileFormat(VideoFileFormatType::MP4, VideoFileFormatType::MP4),
        VideoCodec(VideoCodecType::H264, VideoCodecType::H264),
        Resolution(ResolutionModel(1920, 1080), ResolutionModel(1920, 1080), ResolutionType::P1080,
                   ResolutionType::P1080),
        FrameRate(30.0f, 30.0f, FrameRateType::ORIGINAL, FrameRateType::ORIGINAL),
        VideoBitrate(2500, 2500, 100, VideoBitrateType::KBPS_2500),
        ColorRange(ColorRangeType::UNSPECIFIED, ColorRangeType::UNSPECIFIED),
        VideoQuality(VideoQualityType::AUTO), VideoFlip(VideoFlipType::NO_FLIP),
        PixelFormat(PixelFormatType::AUTO, PixelFormatType::AUTO),
        EncodingLevel(EncodingLevelType::AUTO, EncodingLevelType::AUTO),
        EncodingProfile(EncodingProfileType::AUTO, EncodingProfileType::AUTO),
        ColorSpace(ColorSpaceType::AUTO, ColorSpaceType::AUTO),
        ColorPrimaries(ColorPrimariesType::AUTO, ColorPrimariesType::AUTO),
        ColorTRC(ColorTRCType::AUTO, ColorTRCType::AUTO),
        VideoRotation(VideoRotationType::NONE, VideoRotationType::NONE),
        VideoCompression(false, false, VideoEncodingType::X264, 23, PresetType::FAST),
        VideoProcessMode(ProcessModeType::FAST), DisplayMatrixType::NONE, 3000.0, 900.0, 0.0);
}

inline FileInfoModel fileInfoModel()
{
    return FileInfoModel(audioModel("/media/input.mp4", "/media/output.mp3"), videoModel());
}

} // namespace EngineSamples
