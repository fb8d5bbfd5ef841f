#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Subtitle codecs; an unknown codec reads as the original one.
class SubtitleCodecTranslator
{
public:
    SubtitleCodecType stringToEnum(std::string text) const;
    std::string enumToString(SubtitleCodecType code) const;
};
