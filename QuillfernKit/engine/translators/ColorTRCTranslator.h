#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Transfer characteristics: ffprobe's names in, ffmpeg's "-color_trc" values out
// (BT.470 M and BG are ffmpeg's gamma22 and gamma28).
class ColorTRCTranslator
{
public:
    ColorTRCType stringToEnum(std::string text) const;
    std::string enumToString(ColorTRCType code) const;
};
