#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Encoder speed presets: the names users read in, ffmpeg's "-preset" values out.
class VideoCompressionTranslator
{
public:
    PresetType stringToEnum(std::string text) const;
    std::string enumToString(PresetType code) const;
};
