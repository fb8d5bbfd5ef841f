#pragma once

#include <optional>
#include <string_view>

// Reads the number at the start of a text the way the C conversions do
// (leading blanks and a sign allowed, reading stops at the first character
// that cannot continue the number), but independent of the process locale.
class NumberText
{
public:
    static std::optional<double> readDouble(std::string_view text);
    // A 32-bit integer; a value out of range does not read.
    static std::optional<int> readInt(std::string_view text);
};
