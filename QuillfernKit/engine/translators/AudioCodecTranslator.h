#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Audio codecs: codec names in, ffmpeg encoder names out; an unknown codec reads as "copy".
class AudioCodecTranslator
{
public:
    AudioCodecType stringToEnum(std::string text) const;
    std::string enumToString(AudioCodecType code) const;
};
