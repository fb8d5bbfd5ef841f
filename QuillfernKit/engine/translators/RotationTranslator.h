#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Rotation: degrees as ffprobe prints them in, the filter chain that undoes it out.
class RotationTranslator
{
public:
    VideoRotationType stringToEnum(std::string text) const;
    std::string enumToString(VideoRotationType code) const;
};
