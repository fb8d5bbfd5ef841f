#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Colour matrices: ffprobe's names in, ffmpeg's "-colorspace" values out.
class ColorSpaceTranslator
{
public:
    ColorSpaceType stringToEnum(std::string text) const;
    std::string enumToString(ColorSpaceType code) const;
};
