#pragma once

#include "codes/SettingCodes.h"

// Compression of the picture: plain compression, or high-quality compression
// with an encoder, a CRF value and a speed preset.
class VideoCompression
{
public:
    VideoCompression(bool compressionStatus, bool highQualityCompressionStatus,
                     VideoEncodingType selectedEncodingType, int selectedCRFvalue,
                     PresetType selectedPreset)
        : m_compressionStatus(compressionStatus),
          m_highQualityCompressionStatus(highQualityCompressionStatus),
          m_selectedEncodingType(selectedEncodingType), m_selectedCRFvalue(selectedCRFvalue),
          m_selectedPreset(selectedPreset)
    {
    }

    bool getCompressionStatus() const { return m_compressionStatus; }
    bool getHighQualityCompressionStatus() const { return m_highQualityCompressionStatus; }
    void enableCompression() { m_compressionStatus = true; }
    void disableCompression() { m_compressionStatus = false; }
    void enableHighQualityCompression() { m_highQualityCompressionStatus = true; }
    void disableHighQualityCompression() { m_highQualityCompressionStatus = false; }
    void setSelectedEncodingType(VideoEncodingType value) { m_selectedEncodingType = value; }
    VideoEncodingType &getSelectedEncodingType() { return m_selectedEncodingType; }
    const VideoEncodingType &getSelectedEncodingType() const { return m_selectedEncodingType; }
    void setSelectedCRFvalue(int value) { m_selectedCRFvalue = value; }
    int &getSelectedCRFvalue() { return m_selectedCRFvalue; }
    const int &getSelectedCRFvalue() const { return m_selectedCRFvalue; }
    void setSelectedPreset(PresetType value) { m_selectedPreset = value; }
    PresetType &getPreset() { return m_selectedPreset; }
    const PresetType &getPreset() const { return m_selectedPreset; }

private:
    bool m_compressionStatus;
    bool m_highQualityCompressionStatus;
    VideoEncodingType m_selectedEncodingType;
    int m_selectedCRFvalue;
    PresetType m_selectedPreset;
};
