#include "AudioMixControlsViewModel.h"

namespace QuillfernKit {

AudioMixControlsViewModel::AudioMixControlsViewModel(const QString &title, const QString &iconName,
                                                     double volume, QObject *parent)
    : QObject(parent), m_volume(volume), m_title(title), m_iconName(iconName)
{
}

void AudioMixControlsViewModel::setLastUnmutedVolume(double volume)
{
    if (m_lastUnmutedVolume != volume) {
        m_lastUnmutedVolume = volume;
        Q_EMIT lastUnmutedVolumeChanged();
    }
}

void AudioMixControlsViewModel::setVolume(double volume)
{
    if (m_volume != volume) {
        m_volume = volume;
        Q_EMIT volumeChanged();
    }
}

void AudioMixControlsViewModel::setIsMuted(bool muted)
{
    if (m_isMuted != muted) {
        m_isMuted = muted;
        Q_EMIT isMutedChanged();
    }
    setVolume(m_isMuted ? 0.0 : m_lastUnmutedVolume);
}

void AudioMixControlsViewModel::setTitle(const QString &title)
{
    if (m_title != title) {
        m_title = title;
        Q_EMIT titleChanged();
    }
}

void AudioMixControlsViewModel::setIconName(const QString &iconName)
{
    if (m_iconName != iconName) {
        m_iconName = iconName;
        Q_EMIT iconNameChanged();
    }
}

} // namespace QuillfernKit
