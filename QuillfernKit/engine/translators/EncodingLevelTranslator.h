#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Codec levels. MPEG-2 video reads its level numbers (10, 8, 6, other); every
// other codec reads the numeric forms exactly ("41", "4.1"), then the MPEG-2
// names in any case. Written as the encoders' "-level" values; MPEG-2 levels
// are written as their numbers, which is what ffmpeg's encoder takes.
class EncodingLevelTranslator
{
public:
    EncodingLevelType stringToEnum(VideoCodecType codec, std::string text) const;
    std::string enumToString(EncodingLevelType code) const;
};
