#pragma once

// Set when the output is to carry no picture.
class DisableVideo
{
public:
    explicit DisableVideo(bool videoDisabled) : m_videoDisabled(videoDisabled) {}

    void setVideoDisabled(bool value) { m_videoDisabled = value; }
    bool isVideoDisabled() const { return m_videoDisabled; }

private:
    bool m_videoDisabled;
};
