#pragma once

#include "codes/SettingCodes.h"

#include <string>
#include <vector>

// Builds the ffmpeg argument list that applies one gain to the audio of a file.
// A relative path is written as "./path", so that no file name can pass for an
// option.
class VolumeBooster
{
public:
    using ArgumentList = std::vector<std::string>;

    // For a video (StreamType::VIDEO) the picture is copied; any other stream
    // type is treated as audio only.
    ArgumentList getVolumeBoostCommand(std::string inputPath, std::string outputPath,
                                       StreamType streamType, double volume) const;
};
