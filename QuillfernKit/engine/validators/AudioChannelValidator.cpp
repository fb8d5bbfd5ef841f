#include "validators/AudioChannelValidator.h"

#include "validators/Recommendation.h"

using Ch = AudioChannelType;

std::vector<AudioChannelType>
AudioChannelValidator::getSupportedAudioChannelList(const AudioFileInfoModel &model) const
{
    switch (model.getCodec().getSelectedCodec()) {
    case AudioCodecType::AAC:
    case AudioCodecType::OPUS:
    case AudioCodecType::VORBIS:
    case AudioCodecType::FLAC:
    case AudioCodecType::LIBVORBIS:
    case AudioCodecType::PCM_S16LE:
        return {Ch::MONO, Ch::STEREO, Ch::SIX_CHANNELS, Ch::EIGHT_CHANNELS};
    case AudioCodecType::AC3:
    case AudioCodecType::E_AC3:
    case AudioCodecType::ALAC:
        return {Ch::MONO, Ch::STEREO, Ch::SIX_CHANNELS};
    default:
        return {Ch::MONO, Ch::STEREO};
    }
}

bool AudioChannelValidator::ifPossibleSelectedOrOriginal(const AudioFileInfoModel &model,
                                                         AudioChannelType channel) const
{
    return Recommendation::contains(getSupportedAudioChannelList(model), channel);
}

AudioChannelType AudioChannelValidator::getRecAudioChannel(const AudioFileInfoModel &model) const
{
    return Recommendation::pick(getSupportedAudioChannelList(model),
                                model.getChannel().getSelectedChannel(),
                                model.getChannel().getOriginalChannel(), Ch::STEREO);
}

void AudioChannelValidator::setAudioChannel(AudioFileInfoModel &model,
                                            AudioChannelType channel) const
{
    model.getChannel().setSelectedChannel(channel);
}
