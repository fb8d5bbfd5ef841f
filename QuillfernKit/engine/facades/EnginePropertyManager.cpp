#include "facades/EnginePropertyManager.h"

#include "arguments/Merger.h"
#include "arguments/Splitter.h"

#include <utility>

namespace {

template <typename Entry> const Entry *entryAt(const std::vector<Entry> &list, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(index)];
}

const char *const kFastModeTitle = "Alert!";
const char *const kFastModeMessage = "Fast Process Mode can't be enabled because the original "
                                     "video settings don't match your selected settings.";

} // namespace

void EnginePropertyManager::updateStreamType(StreamType streamType)
{
    m_streamType = streamType;
}

ArgumentList EnginePropertyManager::getFileInfoCommand(std::string path) const
{
    return m_fileInfoFetcher.getFileInfoFetchCommand(path);
}

ArgumentList EnginePropertyManager::getNilInfoRetrieveCommand(std::string path) const
{
    return m_fileInfoFetcher.getFileInfoFetchCommandForNilData(path);
}

void EnginePropertyManager::addVideoFileInfo(std::string probeJson, std::string nilInfoLog,
                                             std::string inputPath, std::string outputPath)
{
    VideoFileInfoModel video =
        m_videoInfoParser.getVideoFileInfoModel(probeJson, nilInfoLog, inputPath, outputPath);
    AudioFileInfoModel audio = m_audioInfoParser.getAudioFileInfoModel(
        probeJson, std::move(inputPath), std::move(outputPath));
    m_videoConverterManager.getVideoFileManager().addFile(
        FileInfoModel(std::move(audio), std::move(video)));
}

void EnginePropertyManager::addAudioFileInfo(std::string probeJson, std::string,
                                             std::string inputPath, std::string outputPath)
{
    m_audioConverterManager.getAudioFileManager().addFile(m_audioInfoParser.getAudioFileInfoModel(
        probeJson, std::move(inputPath), std::move(outputPath)));
}

void EnginePropertyManager::updateFormat(AudioFileFormatType format, int index)
{
    const ProcessModeType before = selectedVideoMode();
    if (routesToVideo()) {
        m_videoConverterManager.updateAudioFileFormat(index, format);
    } else {
        m_audioConverterManager.updateFormat(format);
    }
    if (before == ProcessModeType::CONVERT) {
        updateAudioCurrentProcessMode(ProcessModeType::CONVERT);
    }
}

void EnginePropertyManager::updateFormat(VideoFileFormatType format, int index)
{
    const ProcessModeType before = selectedVideoMode();
    m_videoConverterManager.updateFileFormat(index, format);
    if (m_videoPropertiesObserver.updateFormatUI) {
        m_videoPropertiesObserver.updateFormatUI(format);
    }
    reapplyVideoConversion(before);
}

void EnginePropertyManager::updateFormat(VideoFileFormatType format)
{
    const ProcessModeType before = selectedVideoMode();
    m_videoConverterManager.updateFileFormat(format);
    if (m_videoPropertiesObserver.updateFormatUI) {
        m_videoPropertiesObserver.updateFormatUI(format);
    }
    reapplyVideoConversion(before);
}

void EnginePropertyManager::updateFormat(AudioFileFormatType format)
{
    const ProcessModeType before = selectedVideoMode();
    m_audioConverterManager.updateFormat(format);
    if (before == ProcessModeType::CONVERT) {
        updateAudioCurrentProcessMode(ProcessModeType::CONVERT);
    }
}

void EnginePropertyManager::updateResolution(ResolutionType resolution)
{
    const ProcessModeType before = selectedVideoMode();
    m_videoConverterManager.updateResolution(resolution, true);
    if (m_videoPropertiesObserver.updateResolutionUI) {
        m_videoPropertiesObserver.updateResolutionUI(resolution);
    }
    reapplyVideoConversion(before);
}

void EnginePropertyManager::updateResolution(ResolutionType resolution, int index)
{
    const ProcessModeType before = selectedVideoMode();
    m_videoConverterManager.updateResolution(index, resolution, true);
    if (m_videoPropertiesObserver.updateResolutionUI) {
        m_videoPropertiesObserver.updateResolutionUI(resolution);
    }
    reapplyVideoConversion(before);
}

void EnginePropertyManager::updateResolution(ResolutionModel) {}

void EnginePropertyManager::updateResolution(ResolutionModel, int) {}

ArgumentList EnginePropertyManager::getAudioExtractionCommand(int index)
{
    const FileInfoModel *entry = videoEntry(index);
    if (!entry) {
        return {};
    }
    // A by-record change on a copy: the stored entry keeps its container.
    AudioFileInfoModel audio = entry->getAudioInfoModel();
    m_videoConverterManager.updateAudioFileFormat(audio, AudioFileFormatType::MP3);
    return Splitter().getAudioExtractionCommand(
        entry->getVideoInfoModel().getFilePath().getInputPath(),
        entry->getAudioInfoModel().getFilePath().getOutputPath(), audio);
}

ArgumentList EnginePropertyManager::getAudioVideoMergeCommand(int index) const
{
    const FileInfoModel *entry = videoEntry(index);
    if (!entry) {
        return {};
    }
    const FileInfoModel copy = *entry;
    return Merger().getAudioVideoMergeCommand(
        copy.getVideoInfoModel().getFilePath().getInputPath(),
        copy.getAudioInfoModel().getFilePath().getInputPath(),
        copy.getVideoInfoModel().getFilePath().getOutputPath(), copy);
}

void EnginePropertyManager::setupVideoPropertiesObserver()
{
    m_videoConverterManager.setupVideoPropertiesObserver(m_videoPropertiesObserver);
}

std::vector<int> EnginePropertyManager::getSupportedFormatList(int index)
{
    std::vector<int> codes;
    if (const FileInfoModel *entry = videoEntry(index)) {
        for (const VideoFileFormatType format :
             m_videoConverterManager.getSupportedFormats(entry->getVideoInfoModel())) {
            codes.push_back(static_cast<int>(format));
        }
    }
    return codes;
}

std::vector<int> EnginePropertyManager::getSupportedResolutionList(int index)
{
    std::vector<int> codes;
    if (FileInfoModel *entry = m_videoConverterManager.getVideoFileManager().fileAt(index)) {
        for (const ResolutionType resolution :
             m_videoConverterManager.getSupportedResolutionList(entry->getVideoInfoModel(), true)) {
            codes.push_back(static_cast<int>(resolution));
        }
    }
    return codes;
}

std::vector<VideoQualityType> EnginePropertyManager::getSupportedVideoQualityList(int index)
{
    const FileInfoModel *entry = videoEntry(index);
    if (!entry) {
        return {};
    }
    return m_videoConverterManager.getSupportedVideoQualityList(entry->getVideoInfoModel());
}

void EnginePropertyManager::updateVideoCurrentProcessMode(ProcessModeType mode)
{
    if (mode == ProcessModeType::CONVERT) {
        m_videoConverterManager.updateVideoProcessMode(ProcessModeType::CONVERT);
    }
}

void EnginePropertyManager::updateAudioCurrentProcessMode(ProcessModeType mode)
{
    if (mode != ProcessModeType::CONVERT) {
        return;
    }
    if (routesToVideo()) {
        m_videoConverterManager.updateAudioProcessMode(ProcessModeType::CONVERT);
    } else {
        m_audioConverterManager.updateAudioProcessMode(ProcessModeType::CONVERT);
    }
}

void EnginePropertyManager::updateVideoInputFilePath(int index, std::string path)
{
    m_videoConverterManager.updateVideoInputFilePath(index, path);
}

void EnginePropertyManager::updateVideoTempFilePath(int index, std::string path)
{
    m_videoConverterManager.updateVideoTempFilePath(index, path);
}

void EnginePropertyManager::updateVideoOutputFilePath(int index, std::string path)
{
    m_videoConverterManager.updateVideoOutputFilePath(index, path);
}

void EnginePropertyManager::updateAudioInputFilePath(int index, std::string path)
{
    if (routesToVideo()) {
        m_videoConverterManager.updateAudioInputFilePath(index, path);
    } else {
        m_audioConverterManager.updateAudioInputFilePath(index, path);
    }
}

void EnginePropertyManager::updateAudioTempFilePath(int index, std::string path)
{
    if (routesToVideo()) {
        m_videoConverterManager.updateAudioTempFilePath(index, path);
    } else {
        m_audioConverterManager.updateAudioTempFilePath(index, path);
    }
}

void EnginePropertyManager::updateAudioOutputFilePath(int index, std::string path)
{
    if (routesToVideo()) {
        m_videoConverterManager.updateAudioOutputFilePath(index, path);
    } else {
        m_audioConverterManager.updateAudioOutputFilePath(index, path);
    }
}

std::string EnginePropertyManager::getVideoInputFilePath(int index)
{
    return m_videoConverterManager.getVideoInputFilePath(index);
}

std::string EnginePropertyManager::getVideoTempFilePath(int index)
{
    return m_videoConverterManager.getVideoTempFilePath(index);
}

std::string EnginePropertyManager::getVideoOutputFilePath(int index)
{
    return m_videoConverterManager.getVideoOutputFilePath(index);
}

std::string EnginePropertyManager::getAudioInputFilePath(int index)
{
    return routesToVideo() ? m_videoConverterManager.getAudioInputFilePath(index)
                           : m_audioConverterManager.getAudioInputFilePath(index);
}

std::string EnginePropertyManager::getAudioTempFilePath(int index)
{
    return routesToVideo() ? m_videoConverterManager.getAudioTempFilePath(index)
                           : m_audioConverterManager.getAudioTempFilePath(index);
}

std::string EnginePropertyManager::getAudioOutputFilePath(int index)
{
    return routesToVideo() ? m_videoConverterManager.getAudioOutputFilePath(index)
                           : m_audioConverterManager.getAudioOutputFilePath(index);
}

void EnginePropertyManager::renameOutputFileName(std::string name, int index)
{
    m_videoConverterManager.renameOutputFileName(name, index);
}

ProcessModeType EnginePropertyManager::getPossibleProcessMode(VideoFileInfoModel model,
                                                              bool flag) const
{
    if (!flag) {
        return ProcessModeType::FAST;
    }
    return m_videoConversionHelper.checkIfCanCopyVideoStream(model) ? ProcessModeType::CONVERT
                                                                    : ProcessModeType::FAST;
}

void EnginePropertyManager::showErrorMessageForFastMode() const
{
    if (m_videoPropertiesObserver.showError) {
        m_videoPropertiesObserver.showError(kFastModeTitle, kFastModeMessage);
    }
}

const FileInfoModel *EnginePropertyManager::videoEntry(int index) const
{
    return entryAt(m_videoConverterManager.getVideoFileManager().getFileList(), index);
}

const AudioFileInfoModel *EnginePropertyManager::audioOnlyEntry(int index) const
{
    return entryAt(m_audioConverterManager.getAudioFileManager().getFileList(), index);
}

const AudioFileInfoModel *EnginePropertyManager::routedAudioEntry(int index) const
{
    if (!routesToVideo()) {
        return audioOnlyEntry(index);
    }
    const FileInfoModel *entry = videoEntry(index);
    return entry ? &entry->getAudioInfoModel() : nullptr;
}

ProcessModeType EnginePropertyManager::selectedVideoMode() const
{
    return m_videoConverterManager.getVideoProcessModeValidator().getSelectedProcessMode();
}

void EnginePropertyManager::reapplyVideoConversion(ProcessModeType before)
{
    if (before == ProcessModeType::CONVERT) {
        m_videoConverterManager.updateVideoProcessMode(ProcessModeType::CONVERT);
    }
}
