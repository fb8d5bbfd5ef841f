#pragma once

#include <string>

// Numbers as the engine writes them into ffmpeg argument lists. The text never
// depends on the process locale, so a comma-decimal desktop still produces
// "volume=1.500000".
class ArgumentText
{
public:
    // Fixed notation with exactly six digits after the point.
    static std::string sixDecimals(double value);
    // Plain decimal digits, with a minus sign when negative.
    static std::string whole(long long value);
};
