#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Quality steps of variable-bitrate audio, written as ffmpeg's "-q:a" value.
// No text is read: every text gives the middle step.
class AudioCompressionTranslator
{
public:
    AudioQualityType stringToEnum(std::string text) const;
    std::string enumToString(AudioQualityType code) const;
};
