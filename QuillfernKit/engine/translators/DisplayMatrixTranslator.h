#pragma once

#include "codes/SettingCodes.h"

// Rotation of a display matrix in degrees; unlisted values give 0.
class DisplayMatrixTranslator
{
public:
    DisplayMatrixType intToEnum(int degrees) const;
    int enumToInt(DisplayMatrixType code) const;
};
