#pragma once

#include "facades/AudioConverterManager.h"
#include "facades/VideoFileManager.h"
#include "validators/AudioProcessModeValidator.h"
#include "validators/AudioStreamValidator.h"
#include "validators/EncodingLevelValidator.h"
#include "validators/EncodingProfileValidator.h"
#include "validators/FlipValidator.h"
#include "validators/FrameRateValidator.h"
#include "validators/PixelFormatValidator.h"
#include "validators/ResolutionValidator.h"
#include "validators/RotationValidator.h"
#include "validators/SubtitleValidator.h"
#include "validators/VideoBitrateValidator.h"
#include "validators/VideoCodecValidator.h"
#include "validators/VideoCompressionValidator.h"
#include "validators/VideoFileFormatValidator.h"
#include "validators/VideoProcessModeValidator.h"
#include "validators/VideoQualityValidator.h"
#include "VideoPropertiesObserver.h"

#include <string>
#include <vector>

// Changes the settings of probed video files. Each change of a picture setting
// is written through its validator and then re-derives what depends on it:
// container, codec, profile, level, then frame size with frame rate, bitrate
// and pixel format, and last the processing mode. A container change also
// re-derives the sound's codec (with the whole audio cascade) and which
// subtitles and audio streams the container can carry.
//
// Operations come as all files (no entry argument; ending with the list-wide
// mode where a change affects it), by index (a position; positions outside the
// list are ignored) and by record (a record the caller holds).
class VideoConverterManager
{
public:
    VideoFileManager &getVideoFileManager() { return m_fileList; }
    const VideoFileManager &getVideoFileManager() const { return m_fileList; }
    const VideoProcessModeValidator &getVideoProcessModeValidator() const
    {
        return m_videoProcessModeValidator;
    }
    const AudioProcessModeValidator &getAudioProcessModeValidator() const
    {
        return m_audioProcessModeValidator;
    }
    const AudioConverterManager &getAudioConverterManager() const { return m_audioManager; }
    const VideoPropertiesObserver &getVideoPropertiesObserver() const { return m_observer; }
    void setupVideoPropertiesObserver(const VideoPropertiesObserver &observer);

    // --- the picture cascade ---
    void updateFileFormat(VideoFileFormatType format);
    void updateFileFormat(int position, VideoFileFormatType format);
    void updateFileFormat(FileInfoModel &entry, VideoFileFormatType format);
    void updateCodec(VideoCodecType codec);
    void updateCodec(int position, VideoCodecType codec);
    void updateCodec(VideoFileInfoModel &model, VideoCodecType codec);
    void updateEncodingProfile(EncodingProfileType profile);
    void updateEncodingProfile(int position, EncodingProfileType profile);
    void updateEncodingProfile(VideoFileInfoModel &model, EncodingProfileType profile);
    void updateEncodingLevel(EncodingLevelType level);
    void updateEncodingLevel(int position, EncodingLevelType level);
    void updateEncodingLevel(VideoFileInfoModel &model, EncodingLevelType level);
    // A step, then the frame rate recommended under the flag.
    void updateResolution(ResolutionType resolution, bool flag);
    void updateResolution(int position, ResolutionType resolution, bool flag);
    void updateResolution(VideoFileInfoModel &model, ResolutionType resolution, bool flag);
    // A typed frame size; refused silently when odd, not positive or over the limit.
    void updateResolution(const ResolutionModel &size, bool flag);
    void updateResolution(int position, const ResolutionModel &size, bool flag);
    void updateResolution(VideoFileInfoModel &model, const ResolutionModel &size, bool flag);
    // The step's frames per second; the selected step always becomes custom.
    void updateFrameRate(FrameRateType rate);
    void updateFrameRate(int position, FrameRateType rate);
    void updateFrameRate(VideoFileInfoModel &model, FrameRateType rate);
    // A typed frame rate, checked as whole frames; a refusal prints its reason.
    void updateFrameRate(float framesPerSecond, bool flag);
    void updateFrameRate(int position, float framesPerSecond, bool flag);
    void updateFrameRate(VideoFileInfoModel &model, float framesPerSecond, bool flag);
    void updatePixelFormat(PixelFormatType format);
    void updatePixelFormat(int position, PixelFormatType format);
    void updatePixelFormat(VideoFileInfoModel &model, PixelFormatType format);

    // Bitrate writes never re-evaluate a processing mode.
    void updateVideoBitrate(int kbps, bool flag);
    void updateVideoBitrate(int position, int kbps, bool flag);
    void updateVideoBitrate(VideoFileInfoModel &model, int kbps, bool flag);
    void updateVideoBitrateFromPercentage(int percentage, bool flag);
    void updateVideoBitrateFromPercentage(int position, int percentage, bool flag);
    void updateVideoBitrateFromPercentage(VideoFileInfoModel &model, int percentage, bool flag);

    void updateVideoQuality(VideoQualityType quality);
    void updateVideoQuality(int position, VideoQualityType quality);
    void updateVideoQuality(VideoFileInfoModel &model, VideoQualityType quality);
    void updateVideoFlip(VideoFlipType flip);
    void updateVideoFlip(int position, VideoFlipType flip);
    void updateVideoFlip(VideoFileInfoModel &model, VideoFlipType flip);
    void updateVideoRotation(VideoRotationType rotation);
    void updateVideoRotation(int position, VideoRotationType rotation);
    void updateVideoRotation(VideoFileInfoModel &model, VideoRotationType rotation);

    void enableCompression();
    void enableCompression(int position);
    void enableCompression(VideoFileInfoModel &model);
    void disableCompression();
    void disableCompression(int position);
    void disableCompression(VideoFileInfoModel &model);
    void enableHighQualityCompression();
    void enableHighQualityCompression(int position);
    void enableHighQualityCompression(VideoFileInfoModel &model);
    void disableHighQualityCompression(int position);
    void disableHighQualityCompression(VideoFileInfoModel &model);
    void updateVideoEncodingType(VideoEncodingType type);
    void updateVideoEncodingType(int position, VideoEncodingType type);
    void updateVideoEncodingType(VideoFileInfoModel &model, VideoEncodingType type);
    void updateCRFvalue(int crf);
    void updateCRFvalue(int position, int crf);
    void updateCRFvalue(VideoFileInfoModel &model, int crf);
    void updateEncodingPreset(PresetType preset);
    void updateEncodingPreset(int position, PresetType preset);
    void updateEncodingPreset(VideoFileInfoModel &model, PresetType preset);

    // All files: CONVERT forces re-encoding everywhere; FAST lets each picture
    // copy where it can. By index and by record: writes the mode as given.
    void updateVideoProcessMode(ProcessModeType mode);
    void updateVideoProcessMode(int position, ProcessModeType mode);
    void updateVideoProcessMode(VideoFileInfoModel &model, ProcessModeType mode);
    void updateVideoProcessMode();
    // The same for the sound of the entries.
    void updateAudioProcessMode(ProcessModeType mode);
    void updateAudioProcessMode(int position, ProcessModeType mode);
    void updateAudioProcessMode(AudioFileInfoModel &model, ProcessModeType mode);
    void updateAudioProcessMode();

    // --- the sound of an entry, through the audio cascade by record ---
    void updateAudioFileFormat(int position, AudioFileFormatType format);
    void updateAudioFileFormat(AudioFileInfoModel &model, AudioFileFormatType format);
    void updateAudioCodec(int position, AudioCodecType codec);
    void updateAudioCodec(AudioFileInfoModel &model, AudioCodecType codec);
    void updateOriginalAudioCodec(int position, AudioCodecType codec);
    void updateOriginalAudioCodec(AudioFileInfoModel &model, AudioCodecType codec);
    void updateAudioSampleRate(int position, SampleRateType rate);
    void updateAudioSampleRate(AudioFileInfoModel &model, SampleRateType rate);
    void updateAudioChannel(int position, AudioChannelType channel);
    void updateAudioChannel(AudioFileInfoModel &model, AudioChannelType channel);
    void updateAudioBitrate(int position, AudioBitrateType step);
    void updateAudioBitrate(AudioFileInfoModel &model, AudioBitrateType step);
    void setVideoDisabled(int position, bool disabled);
    void setVideoDisabled(AudioFileInfoModel &model, bool disabled);
    // Stored as a 32-bit float.
    void updateAudioVolume(int position, double volume);
    void updateAudioVolume(AudioFileInfoModel &model, double volume);

    // --- subtitles and audio streams ---
    // Toggles the subtitle at that position of each entry's list.
    void updateSubtitle(int subtitlePosition);
    void updateSubtitle(int position, int subtitlePosition);
    // Toggles the audio stream at that position; a container holding a single
    // audio stream first clears the selection, so the chosen stream ends alone.
    void updateAudioStream(int streamPosition);
    void updateAudioStream(int position, int streamPosition);
    void updateSubtitleStatus(std::vector<SubtitleInfoModel> &subtitles,
                              VideoFileFormatType format) const;
    void updateAudioStreamStatus(std::vector<AudioStreamInfoModel> &streams,
                                 VideoFileFormatType format) const;

    // --- paths (by index; a position outside the list gives "") ---
    void updateVideoInputFilePath(int position, const std::string &path);
    void updateVideoTempFilePath(int position, const std::string &path);
    void updateVideoOutputFilePath(int position, const std::string &path);
    void updateAudioInputFilePath(int position, const std::string &path);
    void updateAudioTempFilePath(int position, const std::string &path);
    void updateAudioOutputFilePath(int position, const std::string &path);
    std::string getVideoInputFilePath(int position);
    std::string getVideoTempFilePath(int position);
    std::string getVideoOutputFilePath(int position);
    std::string getAudioInputFilePath(int position);
    std::string getAudioTempFilePath(int position);
    std::string getAudioOutputFilePath(int position);
    // Output names are chosen by the jobs; renaming here changes nothing.
    void renameOutputFileName(const std::string &name, int position);

    // --- queries ---
    std::vector<VideoFileFormatType> getSupportedFormats(const VideoFileInfoModel &model) const;
    std::vector<VideoCodecType> getSupportedVideoCodecs(VideoFileFormatType format) const;
    VideoCodecType getRecommendedVideoCodec(const VideoFileInfoModel &model) const;
    std::vector<EncodingProfileType>
    getSupportedEncodingProfileList(const VideoFileInfoModel &model) const;
    // Positions outside the list give auto.
    EncodingProfileType getRecommendedEncodingProfile(int position);
    std::vector<EncodingLevelType>
    getSupportedEncodingLevelList(const VideoFileInfoModel &model) const;
    EncodingLevelType getRecommendedEncodingLevel(int position);
    std::vector<ResolutionType> getSupportedResolutionList(const VideoFileInfoModel &model,
                                                           bool flag) const;
    // Positions outside the list give the original step.
    ResolutionType getRecommendedResolution(int position, bool flag);
    int calculateWidthFromHeight(const ResolutionModel &model, int height) const;
    int calculateHeightFromWidth(const ResolutionModel &model, int width) const;
    std::vector<FrameRateType> getSupportedFrameRateList(const VideoFileInfoModel &model,
                                                         bool flag) const;
    FrameRateType getRecommendedFrameRate(int position, bool flag);
    // Positions outside the list give 0.
    int getRecommendedBitrate(int position, bool flag);
    std::vector<PixelFormatType> getSupportedPixelFormats(const VideoFileInfoModel &model) const;
    PixelFormatType getRecommendedPixelFormat(int position);
    PixelFormatType getRecommendedPixelFormat(const VideoFileInfoModel &model) const;
    std::vector<VideoQualityType>
    getSupportedVideoQualityList(const VideoFileInfoModel &model) const;
    VideoQualityType getRecommendedVideoQuality(const VideoFileInfoModel &model) const;
    std::vector<VideoFlipType> getSupportedVideoFlip(const VideoFileInfoModel &model) const;
    VideoFlipType getRecommendedVideoFlip(const VideoFileInfoModel &model) const;
    std::vector<VideoRotationType> getSupportedVideoRotation(const VideoFileInfoModel &model) const;
    VideoRotationType getRecommendedVideoRotation(const VideoFileInfoModel &model) const;
    std::vector<SubtitleInfoModel> getSupportedSubtitleList(const FileInfoModel &entry,
                                                            bool onlyPseudoEntries) const;
    std::vector<AudioStreamInfoModel> getSupportedAudioStreamList(const FileInfoModel &entry,
                                                                  bool onlyPseudoEntries) const;
    std::vector<ProcessModeType> getSupportedVideoProcessModeList() const;
    // Positions outside the list give CONVERT alone.
    std::vector<ProcessModeType> getSupportedVideoProcessModeList(int position);
    std::vector<ProcessModeType>
    getSupportedVideoProcessModeList(const VideoFileInfoModel &model) const;
    ProcessModeType getRecommendedVideoProcessMode(int position);
    ProcessModeType getRecommendedVideoProcessMode(const VideoFileInfoModel &model) const;
    std::vector<ProcessModeType> getSupportedAudioProcessModeList() const;
    std::vector<ProcessModeType> getSupportedAudioProcessModeList(int position);
    std::vector<ProcessModeType>
    getSupportedAudioProcessModeList(const AudioFileInfoModel &model) const;
    ProcessModeType getRecommendedAudioProcessMode(int position);
    ProcessModeType getRecommendedAudioProcessMode(const AudioFileInfoModel &model) const;

private:
    void containerStep(FileInfoModel &entry, VideoFileFormatType format);
    void codecStep(VideoFileInfoModel &model, VideoCodecType codec);
    void profileStep(VideoFileInfoModel &model, EncodingProfileType profile);
    void levelStep(VideoFileInfoModel &model, EncodingLevelType level);
    void resolutionStep(VideoFileInfoModel &model, ResolutionType resolution, bool flag);
    void setFrameRateStep(VideoFileInfoModel &model, FrameRateType rate);
    void customResolutionStep(VideoFileInfoModel &model, const ResolutionModel &size, bool flag);
    void customFrameRateStep(VideoFileInfoModel &model, float framesPerSecond, bool flag);
    void pixelFormatStep(VideoFileInfoModel &model, PixelFormatType format);
    void toggleSubtitle(FileInfoModel &entry, int subtitlePosition);
    void chooseAudioStream(FileInfoModel &entry, int streamPosition);
    void rederiveVideoMode(VideoFileInfoModel &model);
    void rederiveAudioMode(AudioFileInfoModel &model);
    std::vector<VideoFileInfoModel> videoHalves() const;
    std::vector<AudioFileInfoModel> audioHalves() const;

    // Runs the change on each entry's picture half, optionally then the list-wide mode.
    template <typename Change> void forEachVideo(Change change, bool thenListWide);
    // Runs the change on the entry at the position, if there is one.
    template <typename Change> void atPosition(int position, Change change);

    VideoPropertiesObserver m_observer;
    AudioConverterManager m_audioManager;
    VideoFileManager m_fileList;
    VideoCodecValidator m_codecValidator;
    ResolutionValidator m_resolutionValidator;
    FrameRateValidator m_frameRateValidator;
    VideoBitrateValidator m_bitrateValidator;
    EncodingProfileValidator m_profileValidator;
    EncodingLevelValidator m_levelValidator;
    RotationValidator m_rotationValidator;
    FlipValidator m_flipValidator;
    VideoCompressionValidator m_compressionValidator;
    PixelFormatValidator m_pixelFormatValidator;
    VideoQualityValidator m_qualityValidator;
    VideoFileFormatValidator m_formatValidator;
    SubtitleValidator m_subtitleValidator;
    AudioStreamValidator m_audioStreamValidator;
    VideoProcessModeValidator m_videoProcessModeValidator;
    AudioProcessModeValidator m_audioProcessModeValidator;
};
