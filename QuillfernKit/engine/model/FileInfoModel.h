#pragma once

#include "model/AudioFileInfoModel.h"
#include "model/AudioStreamInfoModel.h"
#include "model/SubtitleInfoModel.h"
#include "model/VideoFileInfoModel.h"

#include <vector>

// One video file: its audio half, its picture half, and its subtitle and
// audio-stream lists (empty until streams are added).
class FileInfoModel
{
public:
    FileInfoModel(AudioFileInfoModel audioInfoModel, VideoFileInfoModel videoInfoModel);

    AudioFileInfoModel &getAudioInfoModel() { return m_audioInfoModel; }
    const AudioFileInfoModel &getAudioInfoModel() const { return m_audioInfoModel; }
    VideoFileInfoModel &getVideoInfoModel() { return m_videoInfoModel; }
    const VideoFileInfoModel &getVideoInfoModel() const { return m_videoInfoModel; }
    void setAudioInfoModel(AudioFileInfoModel audioInfoModel);
    void setVideoInfoModel(VideoFileInfoModel videoInfoModel);

    void addSubtitle(SubtitleInfoModel subtitle);
    std::vector<SubtitleInfoModel> &getSubtitleList() { return m_subtitleList; }
    const std::vector<SubtitleInfoModel> &getSubtitleList() const { return m_subtitleList; }
    void addAudioStream(AudioStreamInfoModel audioStream);
    std::vector<AudioStreamInfoModel> &getAudioStreamList() { return m_audioStreamList; }
    const std::vector<AudioStreamInfoModel> &getAudioStreamList() const
    {
        return m_audioStreamList;
    }

private:
    AudioFileInfoModel m_audioInfoModel;
    VideoFileInfoModel m_videoInfoModel;
    std::vector<SubtitleInfoModel> m_subtitleList;
    std::vector<AudioStreamInfoModel> m_audioStreamList;
};
