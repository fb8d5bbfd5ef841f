#pragma once

#include "arguments/ArgumentList.h"
#include "model/AudioFileInfoModel.h"
#include "translators/AudioChannelTranslator.h"
#include "translators/AudioCodecTranslator.h"
#include "translators/AudioCompressionTranslator.h"
#include "translators/SampleRateTranslator.h"

// The sound options of a conversion, appended in a fixed order: no video,
// codec, channels, sample rate, bitrate, quality, volume.
class AudioCommandBuilder
{
public:
    void build(ArgumentList &list, AudioFileInfoModel model) const;

    void buildDisableVideoCommand(ArgumentList &list, DisableVideo disableVideo) const;
    void buildCodecCommand(ArgumentList &list, AudioCodec codec,
                           AudioCompression compression) const;
    void buildChannelCommand(ArgumentList &list, AudioChannel channel) const;
    void buildSampleRateCommand(ArgumentList &list, SampleRate sampleRate) const;
    void buildBitrateCommand(ArgumentList &list, AudioBitrate bitrate,
                             AudioCompression compression) const;
    void buildQualityCommand(ArgumentList &list, AudioCompression compression) const;
    void buildUpdateAudioVolumeCommand(ArgumentList &list, AudioVolume volume) const;

private:
    AudioCodecTranslator m_codecTranslator;
    AudioChannelTranslator m_channelTranslator;
    SampleRateTranslator m_sampleRateTranslator;
    AudioCompressionTranslator m_qualityTranslator;
};
