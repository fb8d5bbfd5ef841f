#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Channel counts: ffprobe's numbers in, ffmpeg's "-ac" values out; unknown counts read as mono.
class AudioChannelTranslator
{
public:
    AudioChannelType stringToEnum(std::string text) const;
    std::string enumToString(AudioChannelType code) const;
};
