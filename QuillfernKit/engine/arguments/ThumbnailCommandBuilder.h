#pragma once

#include "arguments/ArgumentList.h"

#include <string>

// One representative frame of a video, scaled, as a picture file.
class ThumbnailCommandBuilder
{
public:
    ArgumentList build(const std::string &inputPath, int width, int height,
                       const std::string &outputPath) const;
};
