#include "arguments/PathArgument.h"

std::string PathArgument::of(const std::string &path)
{
    if (path.empty() || path.front() == '/') {
        return path;
    }
    return "./" + path;
}
