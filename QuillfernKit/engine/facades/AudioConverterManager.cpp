#include "facades/AudioConverterManager.h"

// --- cascade steps -----------------------------------------------------------

void AudioConverterManager::rederiveMode(AudioFileInfoModel &model)
{
    m_processModeValidator.setProcessMode(model,
                                          m_processModeValidator.getRecommendedProcessMode(model));
}

void AudioConverterManager::bitrateStep(AudioFileInfoModel &model, AudioBitrateType step,
                                        Flavour flavour)
{
    m_bitrateValidator.setAudioBitrate(model, step);
    if (flavour == Flavour::ByRecord) {
        rederiveMode(model);
    }
}

void AudioConverterManager::channelStep(AudioFileInfoModel &model, AudioChannelType channel,
                                        Flavour flavour)
{
    m_channelValidator.setAudioChannel(model, channel);
    bitrateStep(model, m_bitrateValidator.getRecBitrate(model), flavour);
    m_compressionValidator.updateCompressionStatus(model);
}

void AudioConverterManager::sampleRateStep(AudioFileInfoModel &model, SampleRateType rate,
                                           Flavour flavour)
{
    m_sampleRateValidator.setSampleRate(model, rate);
    bitrateStep(model, m_bitrateValidator.getRecBitrate(model), flavour);
    m_compressionValidator.updateCompressionStatus(model);
}

void AudioConverterManager::codecStep(AudioFileInfoModel &model, AudioCodecType codec,
                                      Flavour flavour)
{
    m_codecValidator.setAudioCodec(model, codec);
    channelStep(model, m_channelValidator.getRecAudioChannel(model), flavour);
    sampleRateStep(model, m_sampleRateValidator.getRecSampleRate(model), flavour);
}

void AudioConverterManager::formatStep(AudioFileInfoModel &model, AudioFileFormatType format,
                                       Flavour flavour)
{
    m_formatValidator.setFileFormat(model, format);
    codecStep(model, m_codecValidator.getAudioCodec(model), flavour);
}

template <typename Change> void AudioConverterManager::forEachFileThenListWide(Change change)
{
    for (AudioFileInfoModel &model : m_fileList.getFileList()) {
        change(model);
    }
    updateAudioProcessMode();
}

template <typename Change> void AudioConverterManager::atPosition(int position, Change change)
{
    if (AudioFileInfoModel *model = m_fileList.fileAt(position)) {
        change(*model);
    }
}

// --- container, codec, channel count, sample rate ----------------------------

void AudioConverterManager::updateFormat(AudioFileFormatType format)
{
    forEachFileThenListWide(
        [&](AudioFileInfoModel &m) { formatStep(m, format, Flavour::ByRecord); });
}

void AudioConverterManager::updateFormat(int position, AudioFileFormatType format)
{
    atPosition(position, [&](AudioFileInfoModel &m) { formatStep(m, format, Flavour::ByIndex); });
}

void AudioConverterManager::updateFormat(AudioFileInfoModel &model, AudioFileFormatType format)
{
    formatStep(model, format, Flavour::ByRecord);
}

void AudioConverterManager::updateAudioCodec(AudioCodecType codec)
{
    forEachFileThenListWide([&](AudioFileInfoModel &m) { codecStep(m, codec, Flavour::ByRecord); });
}

void AudioConverterManager::updateAudioCodec(int position, AudioCodecType codec)
{
    atPosition(position, [&](AudioFileInfoModel &m) { codecStep(m, codec, Flavour::ByIndex); });
}

void AudioConverterManager::updateAudioCodec(AudioFileInfoModel &model, AudioCodecType codec)
{
    codecStep(model, codec, Flavour::ByRecord);
}

void AudioConverterManager::updateAudioChannel(AudioChannelType channel)
{
    forEachFileThenListWide(
        [&](AudioFileInfoModel &m) { channelStep(m, channel, Flavour::ByRecord); });
}

void AudioConverterManager::updateAudioChannel(int position, AudioChannelType channel)
{
    atPosition(position, [&](AudioFileInfoModel &m) { channelStep(m, channel, Flavour::ByIndex); });
}

void AudioConverterManager::updateAudioChannel(AudioFileInfoModel &model, AudioChannelType channel)
{
    channelStep(model, channel, Flavour::ByRecord);
}

void AudioConverterManager::updateSampleRate(SampleRateType rate)
{
    forEachFileThenListWide(
        [&](AudioFileInfoModel &m) { sampleRateStep(m, rate, Flavour::ByRecord); });
}

void AudioConverterManager::updateSampleRate(int position, SampleRateType rate)
{
    atPosition(position, [&](AudioFileInfoModel &m) { sampleRateStep(m, rate, Flavour::ByIndex); });
}

void AudioConverterManager::updateSampleRate(AudioFileInfoModel &model, SampleRateType rate)
{
    sampleRateStep(model, rate, Flavour::ByRecord);
}

// --- bitrate and original codec ----------------------------------------------

void AudioConverterManager::updateAudioBitrate(AudioBitrateType step)
{
    forEachFileThenListWide(
        [&](AudioFileInfoModel &m) { m_bitrateValidator.setAudioBitrate(m, step); });
}

void AudioConverterManager::updateAudioBitrate(int position, AudioBitrateType step)
{
    atPosition(position,
               [&](AudioFileInfoModel &m) { m_bitrateValidator.setAudioBitrate(m, step); });
}

void AudioConverterManager::updateAudioBitrate(AudioFileInfoModel &model, AudioBitrateType step)
{
    bitrateStep(model, step, Flavour::ByRecord);
}

void AudioConverterManager::updateAudioBitrateFromPrecentage(int kbps)
{
    forEachFileThenListWide(
        [&](AudioFileInfoModel &m) { m_bitrateValidator.setAudioBitrate(m, kbps); });
}

void AudioConverterManager::updateAudioBitrateFromPrecentage(int position, int kbps)
{
    atPosition(position,
               [&](AudioFileInfoModel &m) { m_bitrateValidator.setAudioBitrate(m, kbps); });
}

void AudioConverterManager::updateOriginalAudiCodec(AudioCodecType codec)
{
    forEachFileThenListWide(
        [&](AudioFileInfoModel &m) { m_codecValidator.setOriginalAudioCodec(m, codec); });
}

void AudioConverterManager::updateOriginalAudiCodec(int position, AudioCodecType codec)
{
    atPosition(position, [&](AudioFileInfoModel &m) { updateOriginalAudiCodec(m, codec); });
}

void AudioConverterManager::updateOriginalAudiCodec(AudioFileInfoModel &model, AudioCodecType codec)
{
    m_codecValidator.setOriginalAudioCodec(model, codec);
    rederiveMode(model);
}

// --- processing mode ---------------------------------------------------------

void AudioConverterManager::updateAudioProcessMode(ProcessModeType mode)
{
    m_processModeValidator.setSelectedProcessMode(mode);
    for (AudioFileInfoModel &model : m_fileList.getFileList()) {
        if (mode == ProcessModeType::CONVERT) {
            m_processModeValidator.setProcessMode(model, ProcessModeType::CONVERT);
        } else {
            rederiveMode(model);
        }
    }
}

void AudioConverterManager::updateAudioProcessMode(int position, ProcessModeType mode)
{
    atPosition(position,
               [&](AudioFileInfoModel &m) { m_processModeValidator.setProcessMode(m, mode); });
}

void AudioConverterManager::updateAudioProcessMode(AudioFileInfoModel &model, ProcessModeType mode)
{
    m_processModeValidator.setProcessMode(model, mode);
}

void AudioConverterManager::updateAudioProcessMode()
{
    m_processModeValidator.setSelectedProcessMode(
        m_processModeValidator.getRecommendedProcessMode(m_fileList.getFileList()));
    for (AudioFileInfoModel &model : m_fileList.getFileList()) {
        rederiveMode(model);
    }
}

// --- compression -------------------------------------------------------------

void AudioConverterManager::enableCompression()
{
    forEachFileThenListWide([&](AudioFileInfoModel &m) {
        m_compressionValidator.enableCompression(m);
        m_compressionValidator.updateCompressionStatus(m);
    });
}

void AudioConverterManager::enableCompression(int position)
{
    atPosition(position, [&](AudioFileInfoModel &m) {
        m_compressionValidator.enableCompression(m);
        m_compressionValidator.updateCompressionStatus(m);
        rederiveMode(m);
    });
}

void AudioConverterManager::disableCompression()
{
    forEachFileThenListWide(
        [&](AudioFileInfoModel &m) { m_compressionValidator.disableCompression(m); });
}

void AudioConverterManager::disableCompression(int position)
{
    atPosition(position, [&](AudioFileInfoModel &m) {
        m_compressionValidator.disableCompression(m);
        rederiveMode(m);
    });
}

void AudioConverterManager::updateEncodingType(AudioEncodingType type)
{
    for (AudioFileInfoModel &model : m_fileList.getFileList()) {
        m_compressionValidator.setEncodingType(model, type);
    }
}

void AudioConverterManager::updateEncodingType(int position, AudioEncodingType type)
{
    atPosition(position,
               [&](AudioFileInfoModel &m) { m_compressionValidator.setEncodingType(m, type); });
}

void AudioConverterManager::updateQuality(AudioQualityType quality)
{
    for (AudioFileInfoModel &model : m_fileList.getFileList()) {
        m_compressionValidator.setAudioQuality(model, quality);
    }
}

void AudioConverterManager::updateQuality(int position, AudioQualityType quality)
{
    atPosition(position,
               [&](AudioFileInfoModel &m) { m_compressionValidator.setAudioQuality(m, quality); });
}

// --- disable-video flag and volume -------------------------------------------

void AudioConverterManager::setVideoDisabled(bool disabled)
{
    for (AudioFileInfoModel &model : m_fileList.getFileList()) {
        setVideoDisabled(model, disabled);
    }
}

void AudioConverterManager::setVideoDisabled(int position, bool disabled)
{
    atPosition(position, [&](AudioFileInfoModel &m) { setVideoDisabled(m, disabled); });
}

void AudioConverterManager::setVideoDisabled(AudioFileInfoModel &model, bool disabled)
{
    model.getDisableVideo().setVideoDisabled(disabled);
}

void AudioConverterManager::updateAudioVolume(float volume)
{
    forEachFileThenListWide(
        [&](AudioFileInfoModel &m) { m.getAudioVolume().setAudioVolume(volume); });
}

void AudioConverterManager::updateAudioVolume(int position, float volume)
{
    atPosition(position, [&](AudioFileInfoModel &m) { updateAudioVolume(m, volume); });
}

void AudioConverterManager::updateAudioVolume(AudioFileInfoModel &model, float volume)
{
    model.getAudioVolume().setAudioVolume(volume);
    rederiveMode(model);
}

// --- paths -------------------------------------------------------------------

void AudioConverterManager::updateAudioInputFilePath(int position, const std::string &path)
{
    atPosition(position, [&](AudioFileInfoModel &m) { m.getFilePath().setInputPath(path); });
}

void AudioConverterManager::updateAudioTempFilePath(int position, const std::string &path)
{
    atPosition(position, [&](AudioFileInfoModel &m) { m.getFilePath().setTempPath(path); });
}

void AudioConverterManager::updateAudioOutputFilePath(int position, const std::string &path)
{
    atPosition(position, [&](AudioFileInfoModel &m) { m.getFilePath().setOutputPath(path); });
}

std::string AudioConverterManager::getAudioInputFilePath(int position)
{
    const AudioFileInfoModel *model = m_fileList.fileAt(position);
    return model ? model->getFilePath().getInputPath() : std::string();
}

std::string AudioConverterManager::getAudioTempFilePath(int position)
{
    const AudioFileInfoModel *model = m_fileList.fileAt(position);
    return model ? model->getFilePath().getTempPath() : std::string();
}

std::string AudioConverterManager::getAudioOutputFilePath(int position)
{
    const AudioFileInfoModel *model = m_fileList.fileAt(position);
    return model ? model->getFilePath().getOutputPath() : std::string();
}

void AudioConverterManager::renameOutputFileName(const std::string &, int) {}

// --- queries -----------------------------------------------------------------

std::vector<AudioFileFormatType> AudioConverterManager::getAudioFileFormatList() const
{
    return m_formatValidator.getAudioFileFormatList();
}

std::vector<AudioCodecType>
AudioConverterManager::getSupportedAudioCodecList(const VideoFileInfoModel &video) const
{
    return m_codecValidator.getSupportedAudioCodecList(video.getFormat().getSelectedFormat());
}

AudioCodecType AudioConverterManager::getRecommendedAudioCodec(const AudioFileInfoModel &model,
                                                               VideoFileFormatType container) const
{
    return m_codecValidator.getRecommendedAudioCodec(model, container);
}

std::vector<AudioChannelType>
AudioConverterManager::getSupportedAudioChannelList(const AudioFileInfoModel &model) const
{
    return m_channelValidator.getSupportedAudioChannelList(model);
}

AudioChannelType
AudioConverterManager::getRecommendedAudioChannel(const AudioFileInfoModel &model) const
{
    return m_channelValidator.getRecAudioChannel(model);
}

std::vector<SampleRateType>
AudioConverterManager::getSupportedSampleRateList(const AudioFileInfoModel &model) const
{
    return m_sampleRateValidator.getSupportedSampleRate(model);
}

SampleRateType
AudioConverterManager::getRecommendedSampleRate(const AudioFileInfoModel &model) const
{
    return m_sampleRateValidator.getRecSampleRate(model);
}

std::vector<AudioBitrateType>
AudioConverterManager::getSupportedAudioBitrateList(const AudioFileInfoModel &model) const
{
    return m_bitrateValidator.getSupportedAudioBitrateList(model);
}

std::pair<int, int>
AudioConverterManager::getSupportedAudioBitrateRange(const AudioFileInfoModel &model) const
{
    return m_bitrateValidator.getSupportedAudioBitrateRange(model);
}

AudioBitrateType
AudioConverterManager::getRecommendedAudioBirate(const AudioFileInfoModel &model) const
{
    return m_bitrateValidator.getRecBitrate(model);
}

std::vector<AudioEncodingType>
AudioConverterManager::getSupportedAudioEncodingList(const AudioFileInfoModel &model) const
{
    return m_compressionValidator.getSupportedEncodingList(model);
}

std::vector<ProcessModeType> AudioConverterManager::getSupportedAudioProcessModeList() const
{
    return m_processModeValidator.getSupportedProcessList(m_fileList.getFileList());
}

std::vector<ProcessModeType> AudioConverterManager::getSupportedAudioProcessModeList(int position)
{
    const AudioFileInfoModel *model = m_fileList.fileAt(position);
    return model ? m_processModeValidator.getSupportedProcessList(*model)
                 : std::vector<ProcessModeType>{};
}

std::vector<ProcessModeType>
AudioConverterManager::getSupportedAudioProcessModeList(const AudioFileInfoModel &model) const
{
    return m_processModeValidator.getSupportedProcessList(model);
}

ProcessModeType AudioConverterManager::getRecommendedAudioProcessMode(int position)
{
    const AudioFileInfoModel *model = m_fileList.fileAt(position);
    return model ? m_processModeValidator.getRecommendedProcessMode(*model)
                 : ProcessModeType::CONVERT;
}

ProcessModeType
AudioConverterManager::getRecommendedAudioProcessMode(const AudioFileInfoModel &model) const
{
    return m_processModeValidator.getRecommendedProcessMode(model);
}
