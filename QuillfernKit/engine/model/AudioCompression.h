#pragma once

#include "codes/SettingCodes.h"

// Whether the audio is compressed, and whether by bitrate or by quality.
class AudioCompression
{
public:
    AudioCompression(bool compressionStatus, AudioEncodingType audioEncodingType,
                     AudioQualityType audioQualityType)
        : m_compressionStatus(compressionStatus), m_audioEncodingType(audioEncodingType),
          m_audioQualityType(audioQualityType)
    {
    }

    void setCompressionStatus(bool value) { m_compressionStatus = value; }
    bool getCompressionStatus() const { return m_compressionStatus; }
    void setAudioEncodingType(const AudioEncodingType &value) { m_audioEncodingType = value; }
    AudioEncodingType &getAudioEncodingType() { return m_audioEncodingType; }
    const AudioEncodingType &getAudioEncodingType() const { return m_audioEncodingType; }
    void setAudioQualityType(const AudioQualityType &value) { m_audioQualityType = value; }
    AudioQualityType &getAudioQualityType() { return m_audioQualityType; }
    const AudioQualityType &getAudioQualityType() const { return m_audioQualityType; }

private:
    bool m_compressionStatus;
    AudioEncodingType m_audioEncodingType;
    AudioQualityType m_audioQualityType;
};
