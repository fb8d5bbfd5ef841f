#pragma once

#include "MediaHeader.h"

#include <optional>
#include <string>

namespace QuillfernKit {

// Reads a media file's container header with libavformat.
class LibavMediaHeader
{
public:
    static std::optional<MediaHeader> read(const std::string &path);
};

} // namespace QuillfernKit
