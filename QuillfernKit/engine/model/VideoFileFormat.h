#pragma once

#include "codes/SettingCodes.h"

class VideoFileFormat
{
public:
    VideoFileFormat(VideoFileFormatType originalFormat, VideoFileFormatType selectedFormat)
        : m_originalFormat(originalFormat), m_selectedFormat(selectedFormat)
    {
    }

    void setOriginalFormat(VideoFileFormatType value) { m_originalFormat = value; }
    VideoFileFormatType &getOriginalFormat() { return m_originalFormat; }
    const VideoFileFormatType &getOriginalFormat() const { return m_originalFormat; }
    void setSelectedFormat(VideoFileFormatType value) { m_selectedFormat = value; }
    VideoFileFormatType &getSelectedFormat() { return m_selectedFormat; }
    const VideoFileFormatType &getSelectedFormat() const { return m_selectedFormat; }

private:
    VideoFileFormatType m_originalFormat;
    VideoFileFormatType m_selectedFormat;
};
