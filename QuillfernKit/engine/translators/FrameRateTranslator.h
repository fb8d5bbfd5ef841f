#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Frame-rate steps by their two-decimal text ("25.00"); any other text, a rate
// written with other decimals included, reads as the original rate.
class FrameRateTranslator
{
public:
    FrameRateType stringToEnum(std::string text) const;
};

std::string enumToString(FrameRateType code);
