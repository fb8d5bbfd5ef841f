#pragma once

#include "codes/SettingCodes.h"

class ColorTRC
{
public:
    ColorTRC(ColorTRCType originalColorTRC, ColorTRCType selectedColorTRC)
        : m_originalColorTRC(originalColorTRC), m_selectedColorTRC(selectedColorTRC)
    {
    }

    void setOriginalColorTRC(ColorTRCType value) { m_originalColorTRC = value; }
    ColorTRCType &getOriginalColorTRC() { return m_originalColorTRC; }
    const ColorTRCType &getOriginalColorTRC() const { return m_originalColorTRC; }
    void setSelectedColorTRC(ColorTRCType value) { m_selectedColorTRC = value; }
    ColorTRCType &getSelectedColorTRC() { return m_selectedColorTRC; }
    const ColorTRCType &getSelectedColorTRC() const { return m_selectedColorTRC; }

private:
    ColorTRCType m_originalColorTRC;
    ColorTRCType m_selectedColorTRC;
};
