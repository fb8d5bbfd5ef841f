#pragma once

#include "codes/SettingCodes.h"

class ColorSpace
{
public:
    ColorSpace(ColorSpaceType originalColorSpace, ColorSpaceType selectedColorSpace)
        : m_originalColorSpace(originalColorSpace), m_selectedColorSpace(selectedColorSpace)
    {
    }

    void setOriginalColorSpace(ColorSpaceType value) { m_originalColorSpace = value; }
    ColorSpaceType &getOriginalColorSpace() { return m_originalColorSpace; }
    const ColorSpaceType &getOriginalColorSpace() const { return m_originalColorSpace; }
    void setSelectedColorSpace(ColorSpaceType value) { m_selectedColorSpace = value; }
    ColorSpaceType &getSelectedColorSpace() { return m_selectedColorSpace; }
    const ColorSpaceType &getSelectedColorSpace() const { return m_selectedColorSpace; }

private:
    ColorSpaceType m_originalColorSpace;
    ColorSpaceType m_selectedColorSpace;
};
