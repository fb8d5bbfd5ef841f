#pragma once

#include "codes/SettingCodes.h"

class SampleRate
{
public:
    SampleRate(SampleRateType originalSampleRate, SampleRateType selectedSampleRate)
        : m_originalSampleRate(originalSampleRate), m_selectedSampleRate(selectedSampleRate)
    {
    }

    void setOriginalSampleRate(SampleRateType value) { m_originalSampleRate = value; }
    SampleRateType &getOriginalSampleRate() { return m_originalSampleRate; }
    const SampleRateType &getOriginalSampleRate() const { return m_originalSampleRate; }
    void setSelectedSampleRate(SampleRateType value) { m_selectedSampleRate = value; }
    SampleRateType &getSelectedSampleRate() { return m_selectedSampleRate; }
    const SampleRateType &getSelectedSampleRate() const { return m_selectedSampleRate; }

private:
    SampleRateType m_originalSampleRate;
    SampleRateType m_selectedSampleRate;
};
