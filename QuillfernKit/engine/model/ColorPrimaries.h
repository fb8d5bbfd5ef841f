#pragma once

#include "codes/SettingCodes.h"

class ColorPrimaries
{
public:
    ColorPrimaries(ColorPrimariesType originalColorPrimaries,
                   ColorPrimariesType selectedColorPrimaries)
        : m_originalColorPrimaries(originalColorPrimaries),
          m_selectedColorPrimaries(selectedColorPrimaries)
    {
    }

    void setOriginalColorPrimaries(ColorPrimariesType value) { m_originalColorPrimaries = value; }
    ColorPrimariesType &getOriginalColorPrimaries() { return m_originalColorPrimaries; }
    const ColorPrimariesType &getOriginalColorPrimaries() const { return m_originalColorPrimaries; }
    void setSelectedColorPrimaries(ColorPrimariesType value) { m_selectedColorPrimaries = value; }
    ColorPrimariesType &getSelectedColorPrimaries() { return m_selectedColorPrimaries; }
    const ColorPrimariesType &getSelectedColorPrimaries() const { return m_selectedColorPrimaries; }

private:
    ColorPrimariesType m_originalColorPrimaries;
    ColorPrimariesType m_selectedColorPrimaries;
};
