#pragma once

#include "codes/SettingCodes.h"

class ColorRange
{
public:
    ColorRange(ColorRangeType originalColorRange, ColorRangeType selectedColorRange)
        : m_originalColorRange(originalColorRange), m_selectedColorRange(selectedColorRange)
    {
    }

    void setOriginalColorRange(ColorRangeType value) { m_originalColorRange = value; }
    ColorRangeType &getOriginalColorRange() { return m_originalColorRange; }
    const ColorRangeType &getOriginalColorRange() const { return m_originalColorRange; }
    void setSelectedColorRange(ColorRangeType value) { m_selectedColorRange = value; }
    ColorRangeType &getSelectedColorRange() { return m_selectedColorRange; }
    const ColorRangeType &getSelectedColorRange() const { return m_selectedColorRange; }

private:
    ColorRangeType m_originalColorRange;
    ColorRangeType m_selectedColorRange;
};
