#pragma once

#include "codes/SettingCodes.h"

class AudioFileFormat
{
public:
    AudioFileFormat(AudioFileFormatType originalFileFormat, AudioFileFormatType selectedFileFormat)
        : m_originalFileFormat(originalFileFormat), m_selectedFileFormat(selectedFileFormat)
    {
    }

    void setOriginalFileFormat(AudioFileFormatType value) { m_originalFileFormat = value; }
    AudioFileFormatType &getOriginalFileFormat() { return m_originalFileFormat; }
    const AudioFileFormatType &getOriginalFileFormat() const { return m_originalFileFormat; }
    void setSelectedFileFormat(AudioFileFormatType value) { m_selectedFileFormat = value; }
    AudioFileFormatType &getSelectedFileFormat() { return m_selectedFileFormat; }
    const AudioFileFormatType &getSelectedFileFormat() const { return m_selectedFileFormat; }

private:
    AudioFileFormatType m_originalFileFormat;
    AudioFileFormatType m_selectedFileFormat;
};
