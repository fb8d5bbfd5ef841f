#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Colour primaries: ffprobe's names in, ffmpeg's "-color_primaries" values out.
class ColorPrimariesTranslator
{
public:
    ColorPrimariesType stringToEnum(std::string text) const;
    std::string enumToString(ColorPrimariesType code) const;
};
