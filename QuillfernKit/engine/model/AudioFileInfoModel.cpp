#include "model/AudioFileInfoModel.h"

#include <utility>

AudioFileInfoModel::AudioFileInfoModel(FilePath filePath, std::string fileTitle,
                                       AudioFileFormat format, AudioCodec codec,
                                       AudioChannel channel, SampleRate sampleRate,
                                       AudioBitrate bitrate, AudioCompression audioCompression,
                                       AudioProcessMode audioProcessMode, DisableVideo disableVideo,
                                       AudioVolume audioVolume, double fileDuration,
                                       double fileSize, double startTime)
    : CommonFileInfo(std::move(filePath), std::move(fileTitle), fileDuration, fileSize, startTime),
      m_format(std::move(format)), m_codec(std::move(codec)), m_channel(std::move(channel)),
      m_sampleRate(std::move(sampleRate)), m_bitrate(std::move(bitrate)),
      m_audioCompression(std::move(audioCompression)),
      m_audioProcessMode(std::move(audioProcessMode)), m_disableVideo(std::move(disableVideo)),
      m_audioVolume(std::move(audioVolume))
{
}

void AudioFileInfoModel::setFilePath(FilePath filePath)
{
    m_filePath = std::move(filePath);
}

void AudioFileInfoModel::setFileTitle(std::string fileTitle)
{
    m_fileTitle = std::move(fileTitle);
}

void AudioFileInfoModel::setFileDuration(double fileDuration)
{
    m_fileDuration = fileDuration;
}

void AudioFileInfoModel::setFileSize(double fileSize)
{
    m_fileSize = fileSize;
}

void AudioFileInfoModel::setStartTime(double startTime)
{
    m_startTime = startTime;
}
