#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Colour range, matched exactly: "TV" is not "tv".
class ColorRangeTranslator
{
public:
    ColorRangeType stringToEnum(std::string text) const;
    std::string enumToString(ColorRangeType code) const;
};
