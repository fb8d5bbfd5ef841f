#pragma once

#include "codes/SettingCodes.h"

class AudioCodec
{
public:
    AudioCodec(AudioCodecType originalCodec, AudioCodecType selectedCodec)
        : m_originalCodec(originalCodec), m_selectedCodec(selectedCodec)
    {
    }

    void setOriginalCodec(AudioCodecType value) { m_originalCodec = value; }
    AudioCodecType &getOriginalCodec() { return m_originalCodec; }
    const AudioCodecType &getOriginalCodec() const { return m_originalCodec; }
    void setSelectedCodec(AudioCodecType value) { m_selectedCodec = value; }
    AudioCodecType &getSelectedCodec() { return m_selectedCodec; }
    const AudioCodecType &getSelectedCodec() const { return m_selectedCodec; }

private:
    AudioCodecType m_originalCodec;
    AudioCodecType m_selectedCodec;
};
