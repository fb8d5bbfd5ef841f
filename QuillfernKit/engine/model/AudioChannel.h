#pragma once

#include "codes/SettingCodes.h"

class AudioChannel
{
public:
    AudioChannel(AudioChannelType originalChannel, AudioChannelType selectedChannel)
        : m_originalChannel(originalChannel), m_selectedChannel(selectedChannel)
    {
    }

    void setOriginalChannel(AudioChannelType value) { m_originalChannel = value; }
    AudioChannelType &getOriginalChannel() { return m_originalChannel; }
    const AudioChannelType &getOriginalChannel() const { return m_originalChannel; }
    void setSelectedChannel(AudioChannelType value) { m_selectedChannel = value; }
    AudioChannelType &getSelectedChannel() { return m_selectedChannel; }
    const AudioChannelType &getSelectedChannel() const { return m_selectedChannel; }

private:
    AudioChannelType m_originalChannel;
    AudioChannelType m_selectedChannel;
};
