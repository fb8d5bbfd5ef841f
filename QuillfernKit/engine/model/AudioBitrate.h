#pragma once

#include "codes/SettingCodes.h"

// Bitrates in kbit/s; the percentage is the one the selected bitrate was derived from.
class AudioBitrate
{
public:
    AudioBitrate(int originalBitrate, int selectedBitrate, int selectedPercentage,
                 AudioBitrateType selectedBitrateType)
        : m_originalBitrate(originalBitrate), m_selectedBitrate(selectedBitrate),
          m_selectedPercentage(selectedPercentage), m_selectedBitrateType(selectedBitrateType)
    {
    }

    void setOriginalBitrate(int value) { m_originalBitrate = value; }
    int &getOriginalBitrate() { return m_originalBitrate; }
    const int &getOriginalBitrate() const { return m_originalBitrate; }
    void setSelectedBitrate(int value) { m_selectedBitrate = value; }
    int &getSelectedBitrate() { return m_selectedBitrate; }
    const int &getSelectedBitrate() const { return m_selectedBitrate; }
    void setSelectedPercentage(int value) { m_selectedPercentage = value; }
    int &getSelectedPercentage() { return m_selectedPercentage; }
    const int &getSelectedPercentage() const { return m_selectedPercentage; }
    void setSelectedBitrateType(AudioBitrateType value) { m_selectedBitrateType = value; }
    AudioBitrateType &getSelectedBitrateType() { return m_selectedBitrateType; }
    const AudioBitrateType &getSelectedBitrateType() const { return m_selectedBitrateType; }

private:
    int m_originalBitrate;
    int m_selectedBitrate;
    int m_selectedPercentage;
    AudioBitrateType m_selectedBitrateType;
};
