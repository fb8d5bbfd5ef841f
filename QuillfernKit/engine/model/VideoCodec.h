#pragma once

#include "codes/SettingCodes.h"

// The two codes are read by value.
class VideoCodec
{
public:
    VideoCodec(VideoCodecType originalCodec, VideoCodecType selectedCodec)
        : m_originalCodec(originalCodec), m_selectedCodec(selectedCodec)
    {
    }

    void setOriginalCodec(VideoCodecType value) { m_originalCodec = value; }
    VideoCodecType getOriginalCodec() const { return m_originalCodec; }
    void setSelectedCodec(VideoCodecType value) { m_selectedCodec = value; }
    VideoCodecType getSelectedCodec() const { return m_selectedCodec; }

private:
    VideoCodecType m_originalCodec;
    VideoCodecType m_selectedCodec;
};
