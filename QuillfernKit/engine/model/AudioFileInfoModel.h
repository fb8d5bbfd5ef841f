#pragma once

#include "codes/SettingCodes.h"
#include "model/AudioBitrate.h"
#include "model/AudioChannel.h"
#include "model/AudioCodec.h"
#include "model/AudioCompression.h"
#include "model/AudioFileFormat.h"
#include "model/AudioProcessMode.h"
#include "model/AudioVolume.h"
#include "model/CommonFileInfo.h"
#include "model/DisableVideo.h"
#include "model/SampleRate.h"

#include <string>

// The audio settings of one file, each with its original and selected value.
class AudioFileInfoModel : public CommonFileInfo
{
public:
    AudioFileInfoModel(FilePath filePath, std::string fileTitle, AudioFileFormat format,
                       AudioCodec codec, AudioChannel channel, SampleRate sampleRate,
                       AudioBitrate bitrate, AudioCompression audioCompression,
                       AudioProcessMode audioProcessMode, DisableVideo disableVideo,
                       AudioVolume audioVolume, double fileDuration, double fileSize,
                       double startTime);

    void setFilePath(FilePath filePath) override;
    FilePath &getFilePath() override { return m_filePath; }
    const FilePath &getFilePath() const { return m_filePath; }
    void setFileTitle(std::string fileTitle) override;
    std::string &getFileTitle() override { return m_fileTitle; }
    const std::string &getFileTitle() const { return m_fileTitle; }
    void setFileDuration(double fileDuration) override;
    double &getFileDuration() override { return m_fileDuration; }
    double getFileDuration() const { return m_fileDuration; }
    void setFileSize(double fileSize) override;
    double &getFileSize() override { return m_fileSize; }
    double getFileSize() const { return m_fileSize; }
    void setStartTime(double startTime) override;
    double &getStartTime() override { return m_startTime; }
    double getStartTime() const { return m_startTime; }

    void setFormat(AudioFileFormat value) { m_format = value; }
    AudioFileFormat &getFormat() { return m_format; }
    const AudioFileFormat &getFormat() const { return m_format; }
    void setCodec(AudioCodec value) { m_codec = value; }
    AudioCodec &getCodec() { return m_codec; }
    const AudioCodec &getCodec() const { return m_codec; }
    void setChannel(AudioChannel value) { m_channel = value; }
    AudioChannel &getChannel() { return m_channel; }
    const AudioChannel &getChannel() const { return m_channel; }
    void setSampleRate(SampleRate value) { m_sampleRate = value; }
    SampleRate &getSampleRate() { return m_sampleRate; }
    const SampleRate &getSampleRate() const { return m_sampleRate; }
    void setBitrate(AudioBitrate value) { m_bitrate = value; }
    AudioBitrate &getBitrate() { return m_bitrate; }
    const AudioBitrate &getBitrate() const { return m_bitrate; }
    void setAudioCompression(AudioCompression value) { m_audioCompression = value; }
    AudioCompression &getAudioCompression() { return m_audioCompression; }
    const AudioCompression &getAudioCompression() const { return m_audioCompression; }
    void setAudioProcessMode(AudioProcessMode value) { m_audioProcessMode = value; }
    AudioProcessMode &getAudioProcessMode() { return m_audioProcessMode; }
    const AudioProcessMode &getAudioProcessMode() const { return m_audioProcessMode; }
    void setDisableVideo(DisableVideo value) { m_disableVideo = value; }
    DisableVideo &getDisableVideo() { return m_disableVideo; }
    const DisableVideo &getDisableVideo() const { return m_disableVideo; }
    void setAudioVolume(AudioVolume value) { m_audioVolume = value; }
    AudioVolume &getAudioVolume() { return m_audioVolume; }
    const AudioVolume &getAudioVolume() const { return m_audioVolume; }

private:
    AudioFileFormat m_format;
    AudioCodec m_codec;
    AudioChannel m_channel;
    SampleRate m_sampleRate;
    AudioBitrate m_bitrate;
    AudioCompression m_audioCompression;
    AudioProcessMode m_audioProcessMode;
    DisableVideo m_disableVideo;
    AudioVolume m_audioVolume;
};
