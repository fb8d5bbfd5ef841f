#pragma once

#include <string>

// A path as one element of an argument list. A relative path is written as
// "./path", so that a name beginning with "-" is not read as an option and
// a name with a ":" is not read as a protocol; absolute and empty paths are
// written as they are.
class PathArgument
{
public:
    static std::string of(const std::string &path);
};
