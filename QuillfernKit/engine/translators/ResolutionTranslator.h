#pragma once

#include "codes/SettingCodes.h"
#include "model/ResolutionModel.h"

#include <string>

// Output height steps. The smaller side of a frame size names its step, so a
// portrait 1080x1920 picture is 1080P like a landscape one.
class ResolutionTranslator
{
public:
    ResolutionType modelToResolutionEnum(ResolutionModel model) const;
    // An unlisted height reads as a custom size.
    ResolutionType intToResolutionEnum(int height) const;
    // 1080 for the original, custom or an unlisted code.
    int resolutionEnumToInt(ResolutionType code) const;
    std::string resolutionEnumToString(ResolutionType code) const;
};
