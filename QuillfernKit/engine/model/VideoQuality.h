#pragma once

#include "codes/SettingCodes.h"

class VideoQuality
{
public:
    VideoQuality(VideoQualityType selectedVideoQuality)
        : m_selectedVideoQuality(selectedVideoQuality)
    {
    }

    void setSelectedVideoQuality(VideoQualityType value) { m_selectedVideoQuality = value; }
    VideoQualityType &getSelectedVideoQuality() { return m_selectedVideoQuality; }
    const VideoQualityType &getSelectedVideoQuality() const { return m_selectedVideoQuality; }

private:
    VideoQualityType m_selectedVideoQuality;
};
