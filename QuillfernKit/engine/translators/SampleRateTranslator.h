#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Sample rates in hertz. An unlisted rate reads as 44100 Hz; an unlisted code
// converts to 44100 Hz.
class SampleRateTranslator
{
public:
    SampleRateType intToEnum(int hertz) const;
    int enumToInt(SampleRateType code) const;
    // The rate as decimal digits; the empty text for a code outside the table.
    std::string enumToString(SampleRateType code) const;
};
