#include "model/FileInfoModel.h"

#include <utility>

FileInfoModel::FileInfoModel(AudioFileInfoModel audioInfoModel, VideoFileInfoModel videoInfoModel)
    : m_audioInfoModel(std::move(audioInfoModel)), m_videoInfoModel(std::move(videoInfoModel))
{
}

void FileInfoModel::setAudioInfoModel(AudioFileInfoModel audioInfoModel)
{
    m_audioInfoModel = std::move(audioInfoModel);
}

void FileInfoModel::setVideoInfoModel(VideoFileInfoModel videoInfoModel)
{
    m_videoInfoModel = std::move(videoInfoModel);
}

void FileInfoModel::addSubtitle(SubtitleInfoModel subtitle)
{
    m_subtitleList.push_back(std::move(subtitle));
}

void FileInfoModel::addAudioStream(AudioStreamInfoModel audioStream)
{
    m_audioStreamList.push_back(std::move(audioStream));
}
