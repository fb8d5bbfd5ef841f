#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Audio and video bitrate steps in kbit/s. Code 0 keeps the input's bitrate
// and writes "ORIGINAL".
class BitrateTranslator
{
public:
    // An unlisted bitrate reads as 0 (keep the input's).
    AudioBitrateType intToAudioEnum(int kbps) const;
    // 128 for a code outside 1 to 16.
    int audioEnumToInt(AudioBitrateType code) const;
    std::string audioEnumToString(AudioBitrateType code) const;

    // Any bitrate but 300 to 30000 in the table reads as 1 (200 kbit/s).
    VideoBitrateType intToVideoEnum(int kbps) const;
    // 200 for a code outside 2 to 13.
    int videoEnumToInt(VideoBitrateType code) const;
    std::string videoEnumToString(VideoBitrateType code) const;
};
