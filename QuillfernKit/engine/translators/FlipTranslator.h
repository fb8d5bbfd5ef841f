#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Mirroring, written as ffmpeg's filter name. No text is read: every text
// gives no flip.
class FlipTranslator
{
public:
    VideoFlipType stringToEnum(std::string text) const;
    std::string enumToString(VideoFlipType code) const;
};
