#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Codec profiles, matched exactly against ffprobe's names; written as the encoders'
// "-profile:v" values. Advanced and High 1440 have no encoder here and write nothing.
class EncodingProfileTranslator
{
public:
    EncodingProfileType stringToEnum(std::string text) const;
    std::string enumToString(EncodingProfileType code) const;
};
