#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Video codecs: ffprobe's codec names in, ffmpeg encoder names out; unknown reads as "copy".
class VideoCodecTranslator
{
public:
    VideoCodecType stringToEnum(std::string text) const;
    std::string enumToString(VideoCodecType code) const;
    // The encoder of a high-quality compression.
    std::string enumToString(VideoEncodingType type) const;
};
