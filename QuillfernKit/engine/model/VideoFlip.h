#pragma once

#include "codes/SettingCodes.h"

class VideoFlip
{
public:
    VideoFlip(VideoFlipType selectedVideoFlip) : m_selectedVideoFlip(selectedVideoFlip) {}

    void setSelectedVideoFlip(VideoFlipType value) { m_selectedVideoFlip = value; }
    VideoFlipType &getSelectedVideoFlip() { return m_selectedVideoFlip; }
    const VideoFlipType &getSelectedVideoFlip() const { return m_selectedVideoFlip; }

private:
    VideoFlipType m_selectedVideoFlip;
};
