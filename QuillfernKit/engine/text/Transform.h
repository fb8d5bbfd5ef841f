#pragma once

#include <string>

// Case mapping of texts. Only the ASCII letters change, whatever the process
// locale, so codec and format names compare the same everywhere.
class Transform
{
public:
    static std::string toLower(std::string text);
    static std::string toUpper(std::string text);
};
