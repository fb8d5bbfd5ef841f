#pragma once

#include "arguments/ArgumentList.h"
#include "arguments/VideoConversionHelper.h"
#include "codes/SettingCodes.h"
#include "facades/AudioConverterManager.h"
#include "facades/VideoConverterManager.h"
#include "probe/AudioInfoParser.h"
#include "probe/FileInfoFetcher.h"
#include "probe/VideoInfoParser.h"
#include "VideoPropertiesObserver.h"

#include <string>
#include <vector>

// What the separation and the noise-reduction facades share: the probed files
// in the two converter managers, the stream type that routes the audio
// members (only StreamType::VIDEO routes to the video list), the probe,
// extraction and merge lists, and the host's callbacks.
//
// By-index members expect an entry the job has added; for any other index a
// list member returns an empty list, a path getter the empty text, and a
// change does nothing.
class EnginePropertyManager
{
public:
    void updateStreamType(StreamType streamType);
    StreamType getStreamType() const { return m_streamType; }
    VideoPropertiesObserver &getVideoPropertiesObserver() { return m_videoPropertiesObserver; }

    ArgumentList getFileInfoCommand(std::string path) const;
    ArgumentList getNilInfoRetrieveCommand(std::string path) const;
    // Both halves keep the probed file as input, inputPath as output and
    // outputPath as temporary path; the job sets the real output path later.
    void addVideoFileInfo(std::string probeJson, std::string nilInfoLog, std::string inputPath,
                          std::string outputPath);
    // The log is not used for audio-only files.
    void addAudioFileInfo(std::string probeJson, std::string nilInfoLog, std::string inputPath,
                          std::string outputPath);

    void updateFormat(AudioFileFormatType format, int index);
    void updateFormat(VideoFileFormatType format, int index);
    void updateFormat(VideoFileFormatType format);
    void updateFormat(AudioFileFormatType format);
    void updateResolution(ResolutionType resolution);
    void updateResolution(ResolutionType resolution, int index);
    // Typed frame sizes are not taken here; these change nothing.
    void updateResolution(ResolutionModel resolution);
    void updateResolution(ResolutionModel resolution, int index);

    // The sound of video entry index as an mp3 extraction; the stored entry
    // keeps its own container.
    ArgumentList getAudioExtractionCommand(int index);
    // The audio input of video entry index put under its picture.
    ArgumentList getAudioVideoMergeCommand(int index) const;

    void setupVideoPropertiesObserver();
    std::vector<int> getSupportedFormatList(int index);
    std::vector<int> getSupportedResolutionList(int index);
    std::vector<VideoQualityType> getSupportedVideoQualityList(int index);
    void updateVideoCurrentProcessMode(ProcessModeType mode);
    void updateAudioCurrentProcessMode(ProcessModeType mode);

    void updateVideoInputFilePath(int index, std::string path);
    void updateVideoTempFilePath(int index, std::string path);
    void updateVideoOutputFilePath(int index, std::string path);
    void updateAudioInputFilePath(int index, std::string path);
    void updateAudioTempFilePath(int index, std::string path);
    void updateAudioOutputFilePath(int index, std::string path);
    std::string getVideoInputFilePath(int index);
    std::string getVideoTempFilePath(int index);
    std::string getVideoOutputFilePath(int index);
    std::string getAudioInputFilePath(int index);
    std::string getAudioTempFilePath(int index);
    std::string getAudioOutputFilePath(int index);
    // Output names are chosen by the jobs; this changes nothing.
    void renameOutputFileName(std::string name, int index);

    // 0 without the flag; with it, 1 when the picture can be copied, else 0.
    ProcessModeType getPossibleProcessMode(VideoFileInfoModel model, bool flag) const;
    void showErrorMessageForFastMode() const;

protected:
    EnginePropertyManager() = default;
    ~EnginePropertyManager() = default;

    bool routesToVideo() const { return m_streamType == StreamType::VIDEO; }
    const FileInfoModel *videoEntry(int index) const;
    const AudioFileInfoModel *audioOnlyEntry(int index) const;
    // The audio record the stream type routes to.
    const AudioFileInfoModel *routedAudioEntry(int index) const;

    VideoConverterManager &videoConverterManager() { return m_videoConverterManager; }
    AudioConverterManager &audioConverterManager() { return m_audioConverterManager; }

private:
    ProcessModeType selectedVideoMode() const;
    // Re-applies a re-encoding that was selected before a picture change.
    void reapplyVideoConversion(ProcessModeType before);

    StreamType m_streamType = StreamType::AUDIO;
    VideoConverterManager m_videoConverterManager;
    AudioConverterManager m_audioConverterManager;
    VideoConversionHelper m_videoConversionHelper;
    FileInfoFetcher m_fileInfoFetcher;
    VideoInfoParser m_videoInfoParser;
    AudioInfoParser m_audioInfoParser;
    VideoPropertiesObserver m_videoPropertiesObserver;
};
