#include "arguments/VideoConversionHelper.h"

bool VideoConversionHelper::checkIfCanCopyVideoStream(VideoFileInfoModel model) const
{
    return checkIfCanCopyVideoStream(
        model.getFormat(), model.getCodec(), model.getEncodingProfile(), model.getEncodingLevel(),
        model.getResolution(), model.getFrameRate(), model.getVideoQuality(),
        model.getVideoRotation(), model.getVideoFlip(), model.getBitrate(),
        model.getVideoCompression());
}

bool VideoConversionHelper::checkIfCanCopyVideoStream(VideoFileFormat format, VideoCodec codec,
                                                      EncodingProfile profile, EncodingLevel level,
                                                      Resolution resolution, FrameRate frameRate,
                                                      VideoQuality quality, VideoRotation rotation,
                                                      VideoFlip flip, VideoBitrate,
                                                      VideoCompression compression) const
{
    const EncodingProfileType selectedProfile = profile.getSelectedEncodingProfile();
    const EncodingLevelType selectedLevel = level.getSelectedEncodingLevel();
    const bool sameProfile = selectedProfile == profile.getOriginalEncodingProfile() ||
                             selectedProfile == EncodingProfileType::AUTO;
    const bool sameLevel = selectedLevel == level.getOriginalEncodingLevel() ||
                           selectedLevel == EncodingLevelType::AUTO;
    const bool sameSize = canCopyVideoStreamWithResolution(resolution.getOriginalResolution(),
                                                           resolution.getSelectedResolution()) ||
                          resolution.getSelectedResolutionType() == ResolutionType::ORIGINAL;
    return flip.getSelectedVideoFlip() == VideoFlipType::NO_FLIP && sameProfile && sameLevel &&
           quality.getSelectedVideoQuality() == VideoQualityType::AUTO &&
           rotation.getSelectedVideoRotation() == VideoRotationType::NONE &&
           !compression.getCompressionStatus() &&
           canCopyVideoStreamWithRotation(rotation.getOriginalVideoRotation(),
                                          format.getSelectedFormat()) &&
           sameSize &&
           canCopyVideoStreamWithFrameRate(static_cast<int>(frameRate.getOriginalFrameRate()),
                                           static_cast<int>(frameRate.getSelectedFrameRate())) &&
           codec.getSelectedCodec() == codec.getOriginalCodec();
}

bool VideoConversionHelper::canCopyVideoStreamWithRotation(VideoRotationType rotation,
                                                           VideoFileFormatType format) const
{
    if (rotation == VideoRotationType::NONE) {
        return true;
    }
    return format == VideoFileFormatType::MP4 || format == VideoFileFormatType::MOV ||
           format == VideoFileFormatType::THREE_GP || format == VideoFileFormatType::M4V;
}

bool VideoConversionHelper::canCopyVideoStreamWithResolution(ResolutionModel original,
                                                             ResolutionModel selected) const
{
    return original.getWidth() == selected.getWidth() &&
           original.getHeight() == selected.getHeight();
}

bool VideoConversionHelper::canCopyVideoStreamWithFrameRate(int original, int selected) const
{
    return original == selected;
}

bool VideoConversionHelper::checkExistanceUnsupportedCodecFormat(VideoCodecType,
                                                                 VideoFileFormatType) const
{
    return true;
}
