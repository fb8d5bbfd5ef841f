#include "validators/AudioCompressionValidator.h"

#include "translators/SampleRateTranslator.h"
#include "validators/Recommendation.h"

using C = AudioCodecType;
using E = AudioEncodingType;

void AudioCompressionValidator::enableCompression(AudioFileInfoModel &model) const
{
    model.getAudioCompression().setCompressionStatus(true);
}

void AudioCompressionValidator::disableCompression(AudioFileInfoModel &model) const
{
    model.getAudioCompression().setCompressionStatus(false);
}

void AudioCompressionValidator::checkLIBVORBISstatus(AudioFileInfoModel &model) const
{
    const AudioChannelType channel = model.getChannel().getSelectedChannel();
    const int hertz =
        SampleRateTranslator().enumToInt(model.getSampleRate().getSelectedSampleRate());
    if (channel == AudioChannelType::EIGHT_CHANNELS ||
        (channel == AudioChannelType::SIX_CHANNELS && hertz < 44100)) {
        disableCompression(model);
    }
}

void AudioCompressionValidator::updateCompressionStatus(AudioFileInfoModel &model) const
{
    const C codec = model.getCodec().getSelectedCodec();
    if (codec == C::LIBVORBIS) {
        checkLIBVORBISstatus(model);
    } else if (codec == C::PCM_S16LE) {
        disableCompression(model);
    }
    updateEncodingType(model);
}

std::vector<AudioEncodingType>
AudioCompressionValidator::getSupportedEncodingList(const AudioFileInfoModel &model) const
{
    C codec = model.getCodec().getSelectedCodec();
    if (codec == C::COPY) {
        codec = model.getCodec().getOriginalCodec();
    }
    switch (codec) {
    case C::AC3:
    case C::MP2:
        return {E::BITRATE};
    case C::FLAC:
    case C::ALAC:
        return {E::QUALITY};
    default:
        return {E::BITRATE, E::QUALITY};
    }
}

void AudioCompressionValidator::updateEncodingType(AudioFileInfoModel &model) const
{
    const std::vector<AudioEncodingType> supported = getSupportedEncodingList(model);
    AudioEncodingType &type = model.getAudioCompression().getAudioEncodingType();
    if (type == E::BITRATE && !Recommendation::contains(supported, E::BITRATE)) {
        type = E::QUALITY;
    } else if (type == E::QUALITY && !Recommendation::contains(supported, E::QUALITY)) {
        type = E::BITRATE;
    }
}

void AudioCompressionValidator::setEncodingType(AudioFileInfoModel &model,
                                                AudioEncodingType type) const
{
    model.getAudioCompression().setAudioEncodingType(type);
}

void AudioCompressionValidator::setAudioQuality(AudioFileInfoModel &model,
                                                AudioQualityType quality) const
{
    model.getAudioCompression().setAudioQualityType(quality);
}
