#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Video containers by file extension; an unknown extension reads as mp4. ffmpeg has
// no muxer for mod, so that container writes nothing.
class VideoFileFormatTranslator
{
public:
    VideoFileFormatType stringToEnum(std::string text) const;
    std::string enumToString(VideoFileFormatType code) const;
};
