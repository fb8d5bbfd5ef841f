#include "facades/VideoConverterManager.h"

#include <cmath>

// --- helpers -----------------------------------------------------------------

void VideoConverterManager::setupVideoPropertiesObserver(const VideoPropertiesObserver &observer)
{
    m_observer = observer;
}

template <typename Change>
void VideoConverterManager::forEachVideo(Change change, bool thenListWide)
{
    for (FileInfoModel &entry : m_fileList.getFileList()) {
        change(entry.getVideoInfoModel());
    }
    if (thenListWide) {
        updateVideoProcessMode();
    }
}

template <typename Change> void VideoConverterManager::atPosition(int position, Change change)
{
    if (FileInfoModel *entry = m_fileList.fileAt(position)) {
        change(*entry);
    }
}

std::vector<VideoFileInfoModel> VideoConverterManager::videoHalves() const
{
    std::vector<VideoFileInfoModel> halves;
    for (const FileInfoModel &entry : m_fileList.getFileList()) {
        halves.push_back(entry.getVideoInfoModel());
    }
    return halves;
}

std::vector<AudioFileInfoModel> VideoConverterManager::audioHalves() const
{
    std::vector<AudioFileInfoModel> halves;
    for (const FileInfoModel &entry : m_fileList.getFileList()) {
        halves.push_back(entry.getAudioInfoModel());
    }
    return halves;
}

void VideoConverterManager::rederiveVideoMode(VideoFileInfoModel &model)
{
    m_videoProcessModeValidator.setProcessMode(
        model, m_videoProcessModeValidator.getRecommendedProcessMode(model));
}

void VideoConverterManager::rederiveAudioMode(AudioFileInfoModel &model)
{
    m_audioProcessModeValidator.setProcessMode(
        model, m_audioProcessModeValidator.getRecommendedProcessMode(model));
}

// --- cascade steps -----------------------------------------------------------

void VideoConverterManager::containerStep(FileInfoModel &entry, VideoFileFormatType format)
{
    VideoFileInfoModel &video = entry.getVideoInfoModel();
    m_formatValidator.setFileFormat(video, format);
    codecStep(video, m_codecValidator.getRecommendedVideoCodec(video));
    AudioFileInfoModel &audio = entry.getAudioInfoModel();
    m_audioManager.updateAudioCodec(audio, m_audioManager.getRecommendedAudioCodec(audio, format));
    m_subtitleValidator.updateSubtitleStatus(entry.getSubtitleList(), format);
    m_audioStreamValidator.updateAudioStreamStatus(entry.getAudioStreamList(), format);
}

void VideoConverterManager::codecStep(VideoFileInfoModel &model, VideoCodecType codec)
{
    m_codecValidator.setVideoCodec(model, codec);
    profileStep(model, m_profileValidator.getRecommendedEncodingProfile(model));
}

void VideoConverterManager::profileStep(VideoFileInfoModel &model, EncodingProfileType profile)
{
    m_profileValidator.setEncodingProfile(model, profile);
    levelStep(model, m_levelValidator.getRecommendedEncodingLevel(model));
}

void VideoConverterManager::levelStep(VideoFileInfoModel &model, EncodingLevelType level)
{
    m_levelValidator.setEncodingLevel(model, level);
    resolutionStep(model, m_resolutionValidator.getRecommendedResolution(model, true), true);
    m_bitrateValidator.setVideoBitrate(model, m_bitrateValidator.getRecommendedBitrate(model, true),
                                       true);
    pixelFormatStep(model, m_pixelFormatValidator.getRecommendedPixelFormat(model));
}

void VideoConverterManager::resolutionStep(VideoFileInfoModel &model, ResolutionType resolution,
                                           bool flag)
{
    m_resolutionValidator.setResolution(
        model, m_resolutionValidator.generateResolutionModel(model, resolution), resolution);
    setFrameRateStep(model, m_frameRateValidator.getRecommendedFrameRate(model, flag));
    rederiveVideoMode(model);
}

void VideoConverterManager::setFrameRateStep(VideoFileInfoModel &model, FrameRateType rate)
{
    m_frameRateValidator.setFrameRate(
        model, m_frameRateValidator.getFrameRateValueFromEnum(model, rate), rate);
}

void VideoConverterManager::customResolutionStep(VideoFileInfoModel &model,
                                                 const ResolutionModel &size, bool flag)
{
    if (m_resolutionValidator.validateInputResolution(size) &&
        m_resolutionValidator.validateResolutionModel(model, size, flag)) {
        m_resolutionValidator.setResolution(model, size, ResolutionType::CUSTOM);
        rederiveVideoMode(model);
    }
}

void VideoConverterManager::customFrameRateStep(VideoFileInfoModel &model, float framesPerSecond,
                                                bool flag)
{
    const auto wholeFrames = static_cast<int>(std::trunc(framesPerSecond));
    if (m_frameRateValidator.validateFrameRateInput(wholeFrames) &&
        m_frameRateValidator.validateFrameRateLimitations(model, wholeFrames, flag)) {
        m_frameRateValidator.setFrameRate(model, framesPerSecond, FrameRateType::CUSTOM);
        rederiveVideoMode(model);
    }
}

void VideoConverterManager::pixelFormatStep(VideoFileInfoModel &model, PixelFormatType format)
{
    m_pixelFormatValidator.setPixelFormat(model, format);
    rederiveVideoMode(model);
}

// --- container, codec, profile, level ----------------------------------------

void VideoConverterManager::updateFileFormat(VideoFileFormatType format)
{
    for (FileInfoModel &entry : m_fileList.getFileList()) {
        containerStep(entry, format);
    }
    updateVideoProcessMode();
}

void VideoConverterManager::updateFileFormat(int position, VideoFileFormatType format)
{
    atPosition(position, [&](FileInfoModel &entry) { containerStep(entry, format); });
}

void VideoConverterManager::updateFileFormat(FileInfoModel &entry, VideoFileFormatType format)
{
    containerStep(entry, format);
}

void VideoConverterManager::updateCodec(VideoCodecType codec)
{
    forEachVideo([&](VideoFileInfoModel &m) { codecStep(m, codec); }, true);
}

void VideoConverterManager::updateCodec(int position, VideoCodecType codec)
{
    atPosition(position, [&](FileInfoModel &e) { codecStep(e.getVideoInfoModel(), codec); });
}

void VideoConverterManager::updateCodec(VideoFileInfoModel &model, VideoCodecType codec)
{
    codecStep(model, codec);
}

void VideoConverterManager::updateEncodingProfile(EncodingProfileType profile)
{
    forEachVideo([&](VideoFileInfoModel &m) { profileStep(m, profile); }, true);
}

void VideoConverterManager::updateEncodingProfile(int position, EncodingProfileType profile)
{
    atPosition(position, [&](FileInfoModel &e) { profileStep(e.getVideoInfoModel(), profile); });
}

void VideoConverterManager::updateEncodingProfile(VideoFileInfoModel &model,
                                                  EncodingProfileType profile)
{
    profileStep(model, profile);
}

void VideoConverterManager::updateEncodingLevel(EncodingLevelType level)
{
    forEachVideo([&](VideoFileInfoModel &m) { levelStep(m, level); }, true);
}

void VideoConverterManager::updateEncodingLevel(int position, EncodingLevelType level)
{
    atPosition(position, [&](FileInfoModel &e) { levelStep(e.getVideoInfoModel(), level); });
}

void VideoConverterManager::updateEncodingLevel(VideoFileInfoModel &model, EncodingLevelType level)
{
    levelStep(model, level);
}

// --- frame size and frame rate -----------------------------------------------

void VideoConverterManager::updateResolution(ResolutionType resolution, bool flag)
{
    forEachVideo([&](VideoFileInfoModel &m) { resolutionStep(m, resolution, flag); }, true);
}

void VideoConverterManager::updateResolution(int position, ResolutionType resolution, bool flag)
{
    atPosition(position,
               [&](FileInfoModel &e) { resolutionStep(e.getVideoInfoModel(), resolution, flag); });
}

void VideoConverterManager::updateResolution(VideoFileInfoModel &model, ResolutionType resolution,
                                             bool flag)
{
    resolutionStep(model, resolution, flag);
}

void VideoConverterManager::updateResolution(const ResolutionModel &size, bool flag)
{
    forEachVideo([&](VideoFileInfoModel &m) { customResolutionStep(m, size, flag); }, true);
}

void VideoConverterManager::updateResolution(int position, const ResolutionModel &size, bool flag)
{
    atPosition(position,
               [&](FileInfoModel &e) { customResolutionStep(e.getVideoInfoModel(), size, flag); });
}

void VideoConverterManager::updateResolution(VideoFileInfoModel &model, const ResolutionModel &size,
                                             bool flag)
{
    customResolutionStep(model, size, flag);
}

void VideoConverterManager::updateFrameRate(FrameRateType rate)
{
    forEachVideo([&](VideoFileInfoModel &m) { setFrameRateStep(m, rate); }, true);
}

void VideoConverterManager::updateFrameRate(int position, FrameRateType rate)
{
    atPosition(position, [&](FileInfoModel &e) { updateFrameRate(e.getVideoInfoModel(), rate); });
}

void VideoConverterManager::updateFrameRate(VideoFileInfoModel &model, FrameRateType rate)
{
    setFrameRateStep(model, rate);
    rederiveVideoMode(model);
}

void VideoConverterManager::updateFrameRate(float framesPerSecond, bool flag)
{
    forEachVideo([&](VideoFileInfoModel &m) { customFrameRateStep(m, framesPerSecond, flag); },
                 true);
}

void VideoConverterManager::updateFrameRate(int position, float framesPerSecond, bool flag)
{
    atPosition(position, [&](FileInfoModel &e) {
        customFrameRateStep(e.getVideoInfoModel(), framesPerSecond, flag);
    });
}

void VideoConverterManager::updateFrameRate(VideoFileInfoModel &model, float framesPerSecond,
                                            bool flag)
{
    customFrameRateStep(model, framesPerSecond, flag);
}

void VideoConverterManager::updatePixelFormat(PixelFormatType format)
{
    forEachVideo([&](VideoFileInfoModel &m) { m_pixelFormatValidator.setPixelFormat(m, format); },
                 true);
}

void VideoConverterManager::updatePixelFormat(int position, PixelFormatType format)
{
    atPosition(position, [&](FileInfoModel &e) { pixelFormatStep(e.getVideoInfoModel(), format); });
}

void VideoConverterManager::updatePixelFormat(VideoFileInfoModel &model, PixelFormatType format)
{
    pixelFormatStep(model, format);
}

// --- bitrate -----------------------------------------------------------------

void VideoConverterManager::updateVideoBitrate(int kbps, bool flag)
{
    forEachVideo([&](VideoFileInfoModel &m) { updateVideoBitrate(m, kbps, flag); }, false);
}

void VideoConverterManager::updateVideoBitrate(int position, int kbps, bool flag)
{
    atPosition(position,
               [&](FileInfoModel &e) { updateVideoBitrate(e.getVideoInfoModel(), kbps, flag); });
}

void VideoConverterManager::updateVideoBitrate(VideoFileInfoModel &model, int kbps, bool flag)
{
    m_bitrateValidator.setVideoBitrate(model, kbps, flag);
}

void VideoConverterManager::updateVideoBitrateFromPercentage(int percentage, bool flag)
{
    forEachVideo(
        [&](VideoFileInfoModel &m) { updateVideoBitrateFromPercentage(m, percentage, flag); },
        false);
}

void VideoConverterManager::updateVideoBitrateFromPercentage(int position, int percentage,
                                                             bool flag)
{
    atPosition(position, [&](FileInfoModel &e) {
        updateVideoBitrateFromPercentage(e.getVideoInfoModel(), percentage, flag);
    });
}

void VideoConverterManager::updateVideoBitrateFromPercentage(VideoFileInfoModel &model,
                                                             int percentage, bool flag)
{
    m_bitrateValidator.setVideoBitrateFromPercentage(model, percentage, flag);
}

// --- quality, flip, rotation, compression ------------------------------------

void VideoConverterManager::updateVideoQuality(VideoQualityType quality)
{
    forEachVideo([&](VideoFileInfoModel &m) { m_qualityValidator.setVideoQuality(m, quality); },
                 true);
}

void VideoConverterManager::updateVideoQuality(int position, VideoQualityType quality)
{
    atPosition(position,
               [&](FileInfoModel &e) { updateVideoQuality(e.getVideoInfoModel(), quality); });
}

void VideoConverterManager::updateVideoQuality(VideoFileInfoModel &model, VideoQualityType quality)
{
    m_qualityValidator.setVideoQuality(model, quality);
    rederiveVideoMode(model);
}

void VideoConverterManager::updateVideoFlip(VideoFlipType flip)
{
    forEachVideo([&](VideoFileInfoModel &m) { m_flipValidator.setFlip(m, flip); }, true);
}

void VideoConverterManager::updateVideoFlip(int position, VideoFlipType flip)
{
    atPosition(position, [&](FileInfoModel &e) { updateVideoFlip(e.getVideoInfoModel(), flip); });
}

void VideoConverterManager::updateVideoFlip(VideoFileInfoModel &model, VideoFlipType flip)
{
    m_flipValidator.setFlip(model, flip);
    rederiveVideoMode(model);
}

void VideoConverterManager::updateVideoRotation(VideoRotationType rotation)
{
    forEachVideo([&](VideoFileInfoModel &m) { m_rotationValidator.setRotation(m, rotation); },
                 true);
}

void VideoConverterManager::updateVideoRotation(int position, VideoRotationType rotation)
{
    atPosition(position,
               [&](FileInfoModel &e) { updateVideoRotation(e.getVideoInfoModel(), rotation); });
}

void VideoConverterManager::updateVideoRotation(VideoFileInfoModel &model,
                                                VideoRotationType rotation)
{
    m_rotationValidator.setRotation(model, rotation);
    rederiveVideoMode(model);
}

void VideoConverterManager::enableCompression()
{
    forEachVideo([&](VideoFileInfoModel &m) { m_compressionValidator.enableCompression(m); }, true);
}

void VideoConverterManager::enableCompression(int position)
{
    atPosition(position, [&](FileInfoModel &e) { enableCompression(e.getVideoInfoModel()); });
}

void VideoConverterManager::enableCompression(VideoFileInfoModel &model)
{
    m_compressionValidator.enableCompression(model);
    rederiveVideoMode(model);
}

void VideoConverterManager::disableCompression()
{
    forEachVideo([&](VideoFileInfoModel &m) { m_compressionValidator.disableCompression(m); },
                 true);
}

void VideoConverterManager::disableCompression(int position)
{
    atPosition(position, [&](FileInfoModel &e) { disableCompression(e.getVideoInfoModel()); });
}

void VideoConverterManager::disableCompression(VideoFileInfoModel &model)
{
    m_compressionValidator.disableCompression(model);
    rederiveVideoMode(model);
}

void VideoConverterManager::enableHighQualityCompression()
{
    forEachVideo([&](VideoFileInfoModel &m) { m_compressionValidator.enableHighQuality(m); },
                 false);
}

void VideoConverterManager::enableHighQualityCompression(int position)
{
    atPosition(position, [&](FileInfoModel &e) {
        m_compressionValidator.enableHighQuality(e.getVideoInfoModel());
    });
}

void VideoConverterManager::enableHighQualityCompression(VideoFileInfoModel &model)
{
    m_compressionValidator.enableHighQuality(model);
}

void VideoConverterManager::disableHighQualityCompression(int position)
{
    atPosition(position, [&](FileInfoModel &e) {
        m_compressionValidator.disableHighQuality(e.getVideoInfoModel());
    });
}

void VideoConverterManager::disableHighQualityCompression(VideoFileInfoModel &model)
{
    m_compressionValidator.disableHighQuality(model);
}

void VideoConverterManager::updateVideoEncodingType(VideoEncodingType type)
{
    forEachVideo([&](VideoFileInfoModel &m) { updateVideoEncodingType(m, type); }, false);
}

void VideoConverterManager::updateVideoEncodingType(int position, VideoEncodingType type)
{
    atPosition(position,
               [&](FileInfoModel &e) { updateVideoEncodingType(e.getVideoInfoModel(), type); });
}

void VideoConverterManager::updateVideoEncodingType(VideoFileInfoModel &model,
                                                    VideoEncodingType type)
{
    m_compressionValidator.updateVideoEncodingType(model, type);
}

void VideoConverterManager::updateCRFvalue(int crf)
{
    forEachVideo([&](VideoFileInfoModel &m) { updateCRFvalue(m, crf); }, false);
}

void VideoConverterManager::updateCRFvalue(int position, int crf)
{
    atPosition(position, [&](FileInfoModel &e) { updateCRFvalue(e.getVideoInfoModel(), crf); });
}

void VideoConverterManager::updateCRFvalue(VideoFileInfoModel &model, int crf)
{
    m_compressionValidator.updateCRFvalue(model, crf);
}

void VideoConverterManager::updateEncodingPreset(PresetType preset)
{
    forEachVideo([&](VideoFileInfoModel &m) { updateEncodingPreset(m, preset); }, false);
}

void VideoConverterManager::updateEncodingPreset(int position, PresetType preset)
{
    atPosition(position,
               [&](FileInfoModel &e) { updateEncodingPreset(e.getVideoInfoModel(), preset); });
}

void VideoConverterManager::updateEncodingPreset(VideoFileInfoModel &model, PresetType preset)
{
    m_compressionValidator.updateEncodingPreset(model, preset);
}

// --- processing modes --------------------------------------------------------

void VideoConverterManager::updateVideoProcessMode(ProcessModeType mode)
{
    m_videoProcessModeValidator.setSelectedProcessMode(mode);
    for (FileInfoModel &entry : m_fileList.getFileList()) {
        if (mode == ProcessModeType::CONVERT) {
            m_videoProcessModeValidator.setProcessMode(entry.getVideoInfoModel(), mode);
        } else {
            rederiveVideoMode(entry.getVideoInfoModel());
        }
    }
}

void VideoConverterManager::updateVideoProcessMode(int position, ProcessModeType mode)
{
    atPosition(position,
               [&](FileInfoModel &e) { updateVideoProcessMode(e.getVideoInfoModel(), mode); });
}

void VideoConverterManager::updateVideoProcessMode(VideoFileInfoModel &model, ProcessModeType mode)
{
    m_videoProcessModeValidator.setProcessMode(model, mode);
}

void VideoConverterManager::updateVideoProcessMode()
{
    m_videoProcessModeValidator.setSelectedProcessMode(
        m_videoProcessModeValidator.getRecommendedProcessMode(videoHalves()));
    for (FileInfoModel &entry : m_fileList.getFileList()) {
        rederiveVideoMode(entry.getVideoInfoModel());
    }
}

void VideoConverterManager::updateAudioProcessMode(ProcessModeType mode)
{
    m_audioProcessModeValidator.setSelectedProcessMode(mode);
    for (FileInfoModel &entry : m_fileList.getFileList()) {
        if (mode == ProcessModeType::CONVERT) {
            m_audioProcessModeValidator.setProcessMode(entry.getAudioInfoModel(), mode);
        } else {
            rederiveAudioMode(entry.getAudioInfoModel());
        }
    }
}

void VideoConverterManager::updateAudioProcessMode(int position, ProcessModeType mode)
{
    atPosition(position,
               [&](FileInfoModel &e) { updateAudioProcessMode(e.getAudioInfoModel(), mode); });
}

void VideoConverterManager::updateAudioProcessMode(AudioFileInfoModel &model, ProcessModeType mode)
{
    m_audioProcessModeValidator.setProcessMode(model, mode);
}

void VideoConverterManager::updateAudioProcessMode()
{
    m_audioProcessModeValidator.setSelectedProcessMode(
        m_audioProcessModeValidator.getRecommendedProcessMode(audioHalves()));
    for (FileInfoModel &entry : m_fileList.getFileList()) {
        rederiveAudioMode(entry.getAudioInfoModel());
    }
}

// --- the sound of an entry ---------------------------------------------------

void VideoConverterManager::updateAudioFileFormat(int position, AudioFileFormatType format)
{
    atPosition(position,
               [&](FileInfoModel &e) { updateAudioFileFormat(e.getAudioInfoModel(), format); });
}

void VideoConverterManager::updateAudioFileFormat(AudioFileInfoModel &model,
                                                  AudioFileFormatType format)
{
    m_audioManager.updateFormat(model, format);
}

void VideoConverterManager::updateAudioCodec(int position, AudioCodecType codec)
{
    atPosition(position, [&](FileInfoModel &e) { updateAudioCodec(e.getAudioInfoModel(), codec); });
}

void VideoConverterManager::updateAudioCodec(AudioFileInfoModel &model, AudioCodecType codec)
{
    m_audioManager.updateAudioCodec(model, codec);
}

void VideoConverterManager::updateOriginalAudioCodec(int position, AudioCodecType codec)
{
    atPosition(position,
               [&](FileInfoModel &e) { updateOriginalAudioCodec(e.getAudioInfoModel(), codec); });
}

void VideoConverterManager::updateOriginalAudioCodec(AudioFileInfoModel &model,
                                                     AudioCodecType codec)
{
    m_audioManager.updateOriginalAudiCodec(model, codec);
}

void VideoConverterManager::updateAudioSampleRate(int position, SampleRateType rate)
{
    atPosition(position,
               [&](FileInfoModel &e) { updateAudioSampleRate(e.getAudioInfoModel(), rate); });
}

void VideoConverterManager::updateAudioSampleRate(AudioFileInfoModel &model, SampleRateType rate)
{
    m_audioManager.updateSampleRate(model, rate);
}

void VideoConverterManager::updateAudioChannel(int position, AudioChannelType channel)
{
    atPosition(position,
               [&](FileInfoModel &e) { updateAudioChannel(e.getAudioInfoModel(), channel); });
}

void VideoConverterManager::updateAudioChannel(AudioFileInfoModel &model, AudioChannelType channel)
{
    m_audioManager.updateAudioChannel(model, channel);
}

void VideoConverterManager::updateAudioBitrate(int position, AudioBitrateType step)
{
    atPosition(position,
               [&](FileInfoModel &e) { updateAudioBitrate(e.getAudioInfoModel(), step); });
}

void VideoConverterManager::updateAudioBitrate(AudioFileInfoModel &model, AudioBitrateType step)
{
    m_audioManager.updateAudioBitrate(model, step);
}

void VideoConverterManager::setVideoDisabled(int position, bool disabled)
{
    atPosition(position,
               [&](FileInfoModel &e) { setVideoDisabled(e.getAudioInfoModel(), disabled); });
}

void VideoConverterManager::setVideoDisabled(AudioFileInfoModel &model, bool disabled)
{
    m_audioManager.setVideoDisabled(model, disabled);
}

void VideoConverterManager::updateAudioVolume(int position, double volume)
{
    atPosition(position,
               [&](FileInfoModel &e) { updateAudioVolume(e.getAudioInfoModel(), volume); });
}

void VideoConverterManager::updateAudioVolume(AudioFileInfoModel &model, double volume)
{
    m_audioManager.updateAudioVolume(model, static_cast<float>(volume));
}

// --- subtitles and audio streams ---------------------------------------------

void VideoConverterManager::toggleSubtitle(FileInfoModel &entry, int subtitlePosition)
{
    std::vector<SubtitleInfoModel> &subtitles = entry.getSubtitleList();
    if (subtitlePosition < 0 || static_cast<std::size_t>(subtitlePosition) >= subtitles.size()) {
        return;
    }
    if (subtitles[static_cast<std::size_t>(subtitlePosition)].getIsSelected()) {
        m_subtitleValidator.deSelectSubtitle(subtitles, subtitlePosition);
    } else {
        m_subtitleValidator.selectSubtitle(subtitles, subtitlePosition);
    }
}

void VideoConverterManager::chooseAudioStream(FileInfoModel &entry, int streamPosition)
{
    std::vector<AudioStreamInfoModel> &streams = entry.getAudioStreamList();
    if (streamPosition < 0 || static_cast<std::size_t>(streamPosition) >= streams.size()) {
        return;
    }
    if (!m_audioStreamValidator.doesFormatSupportsMultiAudio(
            entry.getVideoInfoModel().getFormat().getSelectedFormat())) {
        m_audioStreamValidator.selectNoAudioStream(streams);
    }
    if (streams[static_cast<std::size_t>(streamPosition)].getIsSelected()) {
        m_audioStreamValidator.deSelectAudioStream(streams, streamPosition);
    } else {
        m_audioStreamValidator.selectAudioStream(streams, streamPosition);
    }
}

void VideoConverterManager::updateSubtitle(int subtitlePosition)
{
    for (FileInfoModel &entry : m_fileList.getFileList()) {
        toggleSubtitle(entry, subtitlePosition);
    }
}

void VideoConverterManager::updateSubtitle(int position, int subtitlePosition)
{
    atPosition(position, [&](FileInfoModel &e) { toggleSubtitle(e, subtitlePosition); });
}

void VideoConverterManager::updateAudioStream(int streamPosition)
{
    for (FileInfoModel &entry : m_fileList.getFileList()) {
        chooseAudioStream(entry, streamPosition);
    }
}

void VideoConverterManager::updateAudioStream(int position, int streamPosition)
{
    atPosition(position, [&](FileInfoModel &e) { chooseAudioStream(e, streamPosition); });
}

void VideoConverterManager::updateSubtitleStatus(std::vector<SubtitleInfoModel> &subtitles,
                                                 VideoFileFormatType format) const
{
    m_subtitleValidator.updateSubtitleStatus(subtitles, format);
}

void VideoConverterManager::updateAudioStreamStatus(std::vector<AudioStreamInfoModel> &streams,
                                                    VideoFileFormatType format) const
{
    m_audioStreamValidator.updateAudioStreamStatus(streams, format);
}

// --- paths -------------------------------------------------------------------

namespace {

template <typename Read> std::string readPath(FileInfoModel *entry, Read read)
{
    return entry ? read(*entry) : std::string();
}

} // namespace

void VideoConverterManager::updateVideoInputFilePath(int position, const std::string &path)
{
    atPosition(position,
               [&](FileInfoModel &e) { e.getVideoInfoModel().getFilePath().setInputPath(path); });
}

void VideoConverterManager::updateVideoTempFilePath(int position, const std::string &path)
{
    atPosition(position,
               [&](FileInfoModel &e) { e.getVideoInfoModel().getFilePath().setTempPath(path); });
}

void VideoConverterManager::updateVideoOutputFilePath(int position, const std::string &path)
{
    atPosition(position,
               [&](FileInfoModel &e) { e.getVideoInfoModel().getFilePath().setOutputPath(path); });
}

void VideoConverterManager::updateAudioInputFilePath(int position, const std::string &path)
{
    atPosition(position,
               [&](FileInfoModel &e) { e.getAudioInfoModel().getFilePath().setInputPath(path); });
}

void VideoConverterManager::updateAudioTempFilePath(int position, const std::string &path)
{
    atPosition(position,
               [&](FileInfoModel &e) { e.getAudioInfoModel().getFilePath().setTempPath(path); });
}

void VideoConverterManager::updateAudioOutputFilePath(int position, const std::string &path)
{
    atPosition(position,
               [&](FileInfoModel &e) { e.getAudioInfoModel().getFilePath().setOutputPath(path); });
}

std::string VideoConverterManager::getVideoInputFilePath(int position)
{
    return readPath(m_fileList.fileAt(position), [](FileInfoModel &e) {
        return e.getVideoInfoModel().getFilePath().getInputPath();
    });
}

std::string VideoConverterManager::getVideoTempFilePath(int position)
{
    return readPath(m_fileList.fileAt(position), [](FileInfoModel &e) {
        return e.getVideoInfoModel().getFilePath().getTempPath();
    });
}

std::string VideoConverterManager::getVideoOutputFilePath(int position)
{
    return readPath(m_fileList.fileAt(position), [](FileInfoModel &e) {
        return e.getVideoInfoModel().getFilePath().getOutputPath();
    });
}

std::string VideoConverterManager::getAudioInputFilePath(int position)
{
    return readPath(m_fileList.fileAt(position), [](FileInfoModel &e) {
        return e.getAudioInfoModel().getFilePath().getInputPath();
    });
}

std::string VideoConverterManager::getAudioTempFilePath(int position)
{
    return readPath(m_fileList.fileAt(position), [](FileInfoModel &e) {
        return e.getAudioInfoModel().getFilePath().getTempPath();
    });
}

std::string VideoConverterManager::getAudioOutputFilePath(int position)
{
    return readPath(m_fileList.fileAt(position), [](FileInfoModel &e) {
        return e.getAudioInfoModel().getFilePath().getOutputPath();
    });
}

void VideoConverterManager::renameOutputFileName(const std::string &, int) {}

// --- queries -----------------------------------------------------------------

std::vector<VideoFileFormatType>
VideoConverterManager::getSupportedFormats(const VideoFileInfoModel &model) const
{
    return m_formatValidator.getSupportedFormats(model);
}

std::vector<VideoCodecType>
VideoConverterManager::getSupportedVideoCodecs(VideoFileFormatType format) const
{
    return m_codecValidator.getSupportedVideoCodecs(format);
}

VideoCodecType
VideoConverterManager::getRecommendedVideoCodec(const VideoFileInfoModel &model) const
{
    return m_codecValidator.getRecommendedVideoCodec(model);
}

std::vector<EncodingProfileType>
VideoConverterManager::getSupportedEncodingProfileList(const VideoFileInfoModel &model) const
{
    return m_profileValidator.getSupportedEncodingProfiles(model);
}

EncodingProfileType VideoConverterManager::getRecommendedEncodingProfile(int position)
{
    const FileInfoModel *entry = m_fileList.fileAt(position);
    return entry ? m_profileValidator.getRecommendedEncodingProfile(entry->getVideoInfoModel())
                 : EncodingProfileType::AUTO;
}

std::vector<EncodingLevelType>
VideoConverterManager::getSupportedEncodingLevelList(const VideoFileInfoModel &model) const
{
    return m_levelValidator.getSupportedEncodingLevelList(model);
}

EncodingLevelType VideoConverterManager::getRecommendedEncodingLevel(int position)
{
    const FileInfoModel *entry = m_fileList.fileAt(position);
    return entry ? m_levelValidator.getRecommendedEncodingLevel(entry->getVideoInfoModel())
                 : EncodingLevelType::AUTO;
}

std::vector<ResolutionType>
VideoConverterManager::getSupportedResolutionList(const VideoFileInfoModel &model, bool flag) const
{
    return m_resolutionValidator.getSupportedResolutions(model, flag);
}

ResolutionType VideoConverterManager::getRecommendedResolution(int position, bool flag)
{
    const FileInfoModel *entry = m_fileList.fileAt(position);
    return entry ? m_resolutionValidator.getRecommendedResolution(entry->getVideoInfoModel(), flag)
                 : ResolutionType::ORIGINAL;
}

int VideoConverterManager::calculateWidthFromHeight(const ResolutionModel &model, int height) const
{
    return m_resolutionValidator.calculateWidthFromHeight(model, height);
}

int VideoConverterManager::calculateHeightFromWidth(const ResolutionModel &model, int width) const
{
    return m_resolutionValidator.calculateHeightFromWidth(model, width);
}

std::vector<FrameRateType>
VideoConverterManager::getSupportedFrameRateList(const VideoFileInfoModel &model, bool flag) const
{
    return m_frameRateValidator.getSupportedFrameRates(model, flag);
}

FrameRateType VideoConverterManager::getRecommendedFrameRate(int position, bool flag)
{
    const FileInfoModel *entry = m_fileList.fileAt(position);
    return entry ? m_frameRateValidator.getRecommendedFrameRate(entry->getVideoInfoModel(), flag)
                 : FrameRateType::ORIGINAL;
}

int VideoConverterManager::getRecommendedBitrate(int position, bool flag)
{
    const FileInfoModel *entry = m_fileList.fileAt(position);
    return entry ? m_bitrateValidator.getRecommendedBitrate(entry->getVideoInfoModel(), flag) : 0;
}

std::vector<PixelFormatType>
VideoConverterManager::getSupportedPixelFormats(const VideoFileInfoModel &model) const
{
    return m_pixelFormatValidator.getSupportedPixelFormats(model);
}

PixelFormatType VideoConverterManager::getRecommendedPixelFormat(int position)
{
    const FileInfoModel *entry = m_fileList.fileAt(position);
    return entry ? getRecommendedPixelFormat(entry->getVideoInfoModel()) : PixelFormatType::AUTO;
}

PixelFormatType
VideoConverterManager::getRecommendedPixelFormat(const VideoFileInfoModel &model) const
{
    return m_pixelFormatValidator.getRecommendedPixelFormat(model);
}

std::vector<VideoQualityType>
VideoConverterManager::getSupportedVideoQualityList(const VideoFileInfoModel &model) const
{
    return m_qualityValidator.getSupportedVideoQualityList(model);
}

VideoQualityType
VideoConverterManager::getRecommendedVideoQuality(const VideoFileInfoModel &model) const
{
    return m_qualityValidator.getRecommendedVideoQuality(model);
}

std::vector<VideoFlipType>
VideoConverterManager::getSupportedVideoFlip(const VideoFileInfoModel &model) const
{
    return m_flipValidator.getSupportedFlipList(model);
}

VideoFlipType VideoConverterManager::getRecommendedVideoFlip(const VideoFileInfoModel &model) const
{
    return m_flipValidator.getRecommendedVideoFlip(model);
}

std::vector<VideoRotationType>
VideoConverterManager::getSupportedVideoRotation(const VideoFileInfoModel &model) const
{
    return m_rotationValidator.getSupportedRotationList(model);
}

VideoRotationType
VideoConverterManager::getRecommendedVideoRotation(const VideoFileInfoModel &model) const
{
    return m_rotationValidator.getRecommendedVideoRotation(model);
}

std::vector<SubtitleInfoModel>
VideoConverterManager::getSupportedSubtitleList(const FileInfoModel &entry,
                                                bool onlyPseudoEntries) const
{
    return m_subtitleValidator.getSupportedSubtitleList(entry, onlyPseudoEntries);
}

std::vector<AudioStreamInfoModel>
VideoConverterManager::getSupportedAudioStreamList(const FileInfoModel &entry,
                                                   bool onlyPseudoEntries) const
{
    return m_audioStreamValidator.getSupportedAudioStreamList(entry, onlyPseudoEntries);
}

std::vector<ProcessModeType> VideoConverterManager::getSupportedVideoProcessModeList() const
{
    return m_videoProcessModeValidator.getSupportedProcessList(videoHalves());
}

std::vector<ProcessModeType> VideoConverterManager::getSupportedVideoProcessModeList(int position)
{
    const FileInfoModel *entry = m_fileList.fileAt(position);
    return entry ? getSupportedVideoProcessModeList(entry->getVideoInfoModel())
                 : std::vector<ProcessModeType>{ProcessModeType::CONVERT};
}

std::vector<ProcessModeType>
VideoConverterManager::getSupportedVideoProcessModeList(const VideoFileInfoModel &model) const
{
    return m_videoProcessModeValidator.getSupportedProcessList(model);
}

ProcessModeType VideoConverterManager::getRecommendedVideoProcessMode(int position)
{
    const FileInfoModel *entry = m_fileList.fileAt(position);
    return entry ? getRecommendedVideoProcessMode(entry->getVideoInfoModel())
                 : ProcessModeType::CONVERT;
}

ProcessModeType
VideoConverterManager::getRecommendedVideoProcessMode(const VideoFileInfoModel &model) const
{
    return m_videoProcessModeValidator.getRecommendedProcessMode(model);
}

std::vector<ProcessModeType> VideoConverterManager::getSupportedAudioProcessModeList() const
{
    return m_audioProcessModeValidator.getSupportedProcessList(audioHalves());
}

std::vector<ProcessModeType> VideoConverterManager::getSupportedAudioProcessModeList(int position)
{
    const FileInfoModel *entry = m_fileList.fileAt(position);
    return entry ? getSupportedAudioProcessModeList(entry->getAudioInfoModel())
                 : std::vector<ProcessModeType>{ProcessModeType::CONVERT};
}

std::vector<ProcessModeType>
VideoConverterManager::getSupportedAudioProcessModeList(const AudioFileInfoModel &model) const
{
    return m_audioProcessModeValidator.getSupportedProcessList(model);
}

ProcessModeType VideoConverterManager::getRecommendedAudioProcessMode(int position)
{
    const FileInfoModel *entry = m_fileList.fileAt(position);
    return entry ? getRecommendedAudioProcessMode(entry->getAudioInfoModel())
                 : ProcessModeType::CONVERT;
}

ProcessModeType
VideoConverterManager::getRecommendedAudioProcessMode(const AudioFileInfoModel &model) const
{
    return m_audioProcessModeValidator.getRecommendedProcessMode(model);
}
