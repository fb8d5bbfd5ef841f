#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Pixel formats by ffmpeg name (yuv400p is written as ffmpeg's "gray").
class PixelFormatTranslator
{
public:
    PixelFormatType stringToEnum(std::string text) const;
    std::string enumToString(PixelFormatType code) const;
};
