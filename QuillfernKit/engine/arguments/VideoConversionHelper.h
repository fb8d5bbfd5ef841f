#pragma once

#include "model/VideoFileInfoModel.h"

// Whether a picture stream can be copied unchanged instead of re-encoded.
class VideoConversionHelper
{
public:
    bool checkIfCanCopyVideoStream(VideoFileInfoModel model) const;
    bool checkIfCanCopyVideoStream(VideoFileFormat format, VideoCodec codec,
                                   EncodingProfile profile, EncodingLevel level,
                                   Resolution resolution, FrameRate frameRate, VideoQuality quality,
                                   VideoRotation rotation, VideoFlip flip, VideoBitrate bitrate,
                                   VideoCompression compression) const;
    // A rotated stream can be copied only into mp4, mov, 3gp and m4v.
    bool canCopyVideoStreamWithRotation(VideoRotationType rotation,
                                        VideoFileFormatType format) const;
    bool canCopyVideoStreamWithResolution(ResolutionModel original, ResolutionModel selected) const;
    bool canCopyVideoStreamWithFrameRate(int original, int selected) const;
    // Every codec is accepted in every container.
    bool checkExistanceUnsupportedCodecFormat(VideoCodecType codec,
                                              VideoFileFormatType format) const;
};
