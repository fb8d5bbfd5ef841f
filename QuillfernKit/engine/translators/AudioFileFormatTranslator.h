#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Audio containers by file extension; an unknown extension keeps the input's container.
class AudioFileFormatTranslator
{
public:
    AudioFileFormatType stringToEnum(std::string text) const;
    std::string enumToString(AudioFileFormatType code) const;
};
