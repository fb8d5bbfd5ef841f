#pragma once

#include "codes/SettingCodes.h"

class PixelFormat
{
public:
    PixelFormat(PixelFormatType originalPixelFormat, PixelFormatType selectedPixelFormat)
        : m_originalPixelFormat(originalPixelFormat), m_selectedPixelFormat(selectedPixelFormat)
    {
    }

    void setOriginalPixelFormat(PixelFormatType value) { m_originalPixelFormat = value; }
    PixelFormatType &getOriginalPixelFormat() { return m_originalPixelFormat; }
    const PixelFormatType &getOriginalPixelFormat() const { return m_originalPixelFormat; }
    void setSelectedPixelFormat(PixelFormatType value) { m_selectedPixelFormat = value; }
    PixelFormatType &getSelectedPixelFormat() { return m_selectedPixelFormat; }
    const PixelFormatType &getSelectedPixelFormat() const { return m_selectedPixelFormat; }

private:
    PixelFormatType m_originalPixelFormat;
    PixelFormatType m_selectedPixelFormat;
};
