#pragma once

#include "model/AudioFileInfoModel.h"
#include "model/FileInfoModel.h"
#include "translators/SampleRateTranslator.h"

// Whether a sound stream can be copied unchanged instead of re-encoded.
class AudioConversionHelper
{
public:
    bool checkIfCanCopyAudioStream(FileInfoModel model) const;
    bool checkIfCanCopyAudioStream(AudioFileInfoModel model) const;
    bool checkIfCanCopyAudioStream(AudioFileFormat format, AudioCodec codec, AudioChannel channel,
                                   SampleRate sampleRate, AudioBitrate bitrate, double startTime,
                                   AudioCompression compression, float volume) const;
    // Codec, bitrate and rate unchanged, no compression, volume 1.0, and a
    // rate of at least 16 kHz into mp4. Channels and start time do not matter.
    bool checkWithAudioInfo(AudioFileFormat format, AudioCodec codec, AudioChannel channel,
                            SampleRate sampleRate, AudioBitrate bitrate, double startTime,
                            AudioCompression compression, float volume) const;
    // True for rates of 16 kHz and more.
    bool checkSampleRateSupported(SampleRateType sampleRate) const;

private:
    SampleRateTranslator m_sampleRateTranslator;
};
