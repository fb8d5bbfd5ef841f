#pragma once

#include "codes/SettingCodes.h"

// Frames per second.
class FrameRate
{
public:
    FrameRate(float originalFrameRate, float selectedFrameRate, FrameRateType originalFrameRateType,
              FrameRateType selectedFrameRateType)
        : m_originalFrameRate(originalFrameRate), m_selectedFrameRate(selectedFrameRate),
          m_originalFrameRateType(originalFrameRateType),
          m_selectedFrameRateType(selectedFrameRateType)
    {
    }

    void setOriginalFrameRate(float value) { m_originalFrameRate = value; }
    float &getOriginalFrameRate() { return m_originalFrameRate; }
    const float &getOriginalFrameRate() const { return m_originalFrameRate; }
    void setSelectedFrameRate(float value) { m_selectedFrameRate = value; }
    float &getSelectedFrameRate() { return m_selectedFrameRate; }
    const float &getSelectedFrameRate() const { return m_selectedFrameRate; }
    void setOriginalFrameRateType(FrameRateType value) { m_originalFrameRateType = value; }
    FrameRateType &getOriginalFrameRateType() { return m_originalFrameRateType; }
    const FrameRateType &getOriginalFrameRateType() const { return m_originalFrameRateType; }
    void setSelectedFrameRateType(FrameRateType value) { m_selectedFrameRateType = value; }
    FrameRateType &getSelectedFrameRateType() { return m_selectedFrameRateType; }
    const FrameRateType &getSelectedFrameRateType() const { return m_selectedFrameRateType; }

private:
    float m_originalFrameRate;
    float m_selectedFrameRate;
    FrameRateType m_originalFrameRateType;
    FrameRateType m_selectedFrameRateType;
};
