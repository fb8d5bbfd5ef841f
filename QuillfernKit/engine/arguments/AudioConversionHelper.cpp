#include "arguments/AudioConversionHelper.h"

namespace {

constexpr int kLowestMp4Rate = 16000;

} // namespace

bool AudioConversionHelper::checkIfCanCopyAudioStream(FileInfoModel model) const
{
    AudioFileInfoModel &audio = model.getAudioInfoModel();
    const bool intoMp4 =
        model.getVideoInfoModel().getFormat().getSelectedFormat() == VideoFileFormatType::MP4;
    if (intoMp4 && !checkSampleRateSupported(audio.getSampleRate().getSelectedSampleRate())) {
        return false;
    }
    return checkIfCanCopyAudioStream(audio);
}

bool AudioConversionHelper::checkIfCanCopyAudioStream(AudioFileInfoModel model) const
{
    return checkWithAudioInfo(model.getFormat(), model.getCodec(), model.getChannel(),
                              model.getSampleRate(), model.getBitrate(), model.getStartTime(),
                              model.getAudioCompression(), model.getAudioVolume().getAudioVolume());
}

bool AudioConversionHelper::checkIfCanCopyAudioStream(AudioFileFormat format, AudioCodec codec,
                                                      AudioChannel channel, SampleRate sampleRate,
                                                      AudioBitrate bitrate, double startTime,
                                                      AudioCompression compression,
                                                      float volume) const
{
    return checkWithAudioInfo(format, codec, channel, sampleRate, bitrate, startTime, compression,
                              volume);
}

bool AudioConversionHelper::checkWithAudioInfo(AudioFileFormat format, AudioCodec codec,
                                               AudioChannel, SampleRate sampleRate,
                                               AudioBitrate bitrate, double,
                                               AudioCompression compression, float volume) const
{
    if (codec.getSelectedCodec() != codec.getOriginalCodec() ||
        bitrate.getSelectedBitrate() != bitrate.getOriginalBitrate() ||
        sampleRate.getSelectedSampleRate() != sampleRate.getOriginalSampleRate() ||
        compression.getCompressionStatus() || volume != 1.0f) {
        return false;
    }
    if (format.getSelectedFileFormat() == AudioFileFormatType::MP4) {
        return checkSampleRateSupported(sampleRate.getSelectedSampleRate());
    }
    return true;
}

bool AudioConversionHelper::checkSampleRateSupported(SampleRateType sampleRate) const
{
    return m_sampleRateTranslator.enumToInt(sampleRate) >= kLowestMp4Rate;
}
