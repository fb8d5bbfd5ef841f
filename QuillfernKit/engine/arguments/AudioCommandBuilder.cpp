#include "arguments/AudioCommandBuilder.h"

#include "text/Utils.h"

void AudioCommandBuilder::build(ArgumentList &list, AudioFileInfoModel model) const
{
    buildDisableVideoCommand(list, model.getDisableVideo());
    buildCodecCommand(list, model.getCodec(), model.getAudioCompression());
    buildChannelCommand(list, model.getChannel());
    buildSampleRateCommand(list, model.getSampleRate());
    buildBitrateCommand(list, model.getBitrate(), model.getAudioCompression());
    buildQualityCommand(list, model.getAudioCompression());
    buildUpdateAudioVolumeCommand(list, model.getAudioVolume());
}

void AudioCommandBuilder::buildDisableVideoCommand(ArgumentList &list,
                                                   DisableVideo disableVideo) const
{
    if (disableVideo.isVideoDisabled()) {
        list.push_back("-vn");
    }
}

void AudioCommandBuilder::buildCodecCommand(ArgumentList &list, AudioCodec codec,
                                            AudioCompression compression) const
{
    AudioCodecType encoder = codec.getSelectedCodec();
    if (compression.getCompressionStatus()) {
        encoder = AudioCodecType::LIBMP3LAME;
    } else if (encoder == AudioCodecType::COPY) {
        encoder = codec.getOriginalCodec();
    }
    list.insert(list.end(), {"-acodec", m_codecTranslator.enumToString(encoder)});
}

void AudioCommandBuilder::buildChannelCommand(ArgumentList &list, AudioChannel channel) const
{
    list.insert(list.end(),
                {"-ac", m_channelTranslator.enumToString(channel.getSelectedChannel())});
}

void AudioCommandBuilder::buildSampleRateCommand(ArgumentList &list, SampleRate sampleRate) const
{
    const SampleRateType selected = sampleRate.getSelectedSampleRate();
    if (static_cast<int>(selected) == 0 || selected == sampleRate.getOriginalSampleRate()) {
        return;
    }
    list.insert(list.end(), {"-ar", m_sampleRateTranslator.enumToString(selected)});
}

void AudioCommandBuilder::buildBitrateCommand(ArgumentList &list, AudioBitrate bitrate,
                                              AudioCompression compression) const
{
    if (compression.getCompressionStatus() &&
        compression.getAudioEncodingType() != AudioEncodingType::BITRATE) {
        return;
    }
    list.insert(list.end(), {"-b:a", std::to_string(bitrate.getSelectedBitrate()) + "k"});
}

void AudioCommandBuilder::buildQualityCommand(ArgumentList &list,
                                              AudioCompression compression) const
{
    if (compression.getCompressionStatus()) {
        list.insert(list.end(),
                    {"-q:a", m_qualityTranslator.enumToString(compression.getAudioQualityType())});
    }
}

void AudioCommandBuilder::buildUpdateAudioVolumeCommand(ArgumentList &list,
                                                        AudioVolume volume) const
{
    if (volume.getAudioVolume() != 1.0f) {
        list.insert(list.end(),
                    {"-filter:a", "volume=" + Utils::toStringWithSixDecimalPoints(
                                                  static_cast<double>(volume.getAudioVolume()))});
    }
}
