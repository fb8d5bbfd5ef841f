#pragma once

#include "codes/SettingCodes.h"

// The probed rotation is kept in its own member when the record is made, but
// every accessor, the "original" pair included, addresses the selected one.
class VideoRotation
{
public:
    VideoRotation(VideoRotationType selectedVideoRotation, VideoRotationType originalVideoRotation)
        : m_selectedVideoRotation(selectedVideoRotation),
          m_originalVideoRotation(originalVideoRotation)
    {
    }

    void setSelectedVideoRotation(VideoRotationType value) { m_selectedVideoRotation = value; }
    VideoRotationType &getSelectedVideoRotation() { return m_selectedVideoRotation; }
    const VideoRotationType &getSelectedVideoRotation() const { return m_selectedVideoRotation; }
    void setOriginalVideoRotation(VideoRotationType value) { m_selectedVideoRotation = value; }
    VideoRotationType &getOriginalVideoRotation() { return m_selectedVideoRotation; }
    const VideoRotationType &getOriginalVideoRotation() const { return m_selectedVideoRotation; }

    // The rotation the record was made with; no accessor above reads it.
    VideoRotationType probedVideoRotation() const { return m_originalVideoRotation; }

private:
    VideoRotationType m_selectedVideoRotation;
    VideoRotationType m_originalVideoRotation;
};
