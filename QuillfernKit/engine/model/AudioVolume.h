#pragma once

#include "codes/SettingCodes.h"

// Gain factor; 1.0 leaves the level unchanged.
class AudioVolume
{
public:
    AudioVolume(float audioVolume) : m_audioVolume(audioVolume) {}

    void setAudioVolume(float value) { m_audioVolume = value; }
    float &getAudioVolume() { return m_audioVolume; }
    const float &getAudioVolume() const { return m_audioVolume; }

private:
    float m_audioVolume;
};
