#include "QuillfernPropertyManagerWrapper.h"

#include <QString>

namespace QuillfernKit {

namespace {

// The most recently built holder, reached by the engine's callbacks.
QuillfernPropertyManager *currentHolder = nullptr;

constexpr int fileIndex = 0;

} // namespace

QuillfernPropertyManager::QuillfernPropertyManager(UserInterfaceUpdateProtocol *delegate)
    : m_delegate(delegate)
{
    currentHolder = this;
    VideoPropertiesObserver &observer = m_manager.getVideoPropertiesObserver();
    observer.updateFormatUI = &QuillfernPropertyManager::updateFormatUI;
    observer.updateResolutionUI = &QuillfernPropertyManager::updateResolutionUI;
    observer.showError = &QuillfernPropertyManager::showError;
    m_manager.setupVideoPropertiesObserver();
}

QuillfernPropertyManager::~QuillfernPropertyManager()
{
    if (currentHolder == this) {
        currentHolder = nullptr;
    }
}

void QuillfernPropertyManager::showError(const char *title, const char *message)
{
    if (!currentHolder || !currentHolder->m_delegate) {
        return;
    }
    currentHolder->m_delegate->showError(title ? QString::fromUtf8(title) : QStringLiteral("Error"),
                                         message ? QString::fromUtf8(message)
                                                 : QStringLiteral("Unknown Error Occured!"));
}

void QuillfernPropertyManager::setProcessMode(ProcessMode mode)
{
    m_processMode = mode;
    m_manager.updateStreamType(mode == ProcessMode::VIDEO ? StreamType::VIDEO : StreamType::AUDIO);
}

PropertyManagerProtocol::ArgumentList
QuillfernPropertyManager::getFileInfoCommand(const std::string &path)
{
    return m_manager.getFileInfoCommand(path);
}

PropertyManagerProtocol::ArgumentList
QuillfernPropertyManager::getNilInfoRetrieveCommand(const std::string &path)
{
    return m_manager.getNilInfoRetrieveCommand(path);
}

void QuillfernPropertyManager::addAudioFileInfo(const std::string &probeOutput,
                                                const std::string &nilOutput,
                                                const std::string &vocalOutputPath,
                                                const std::string &musicOutputPath)
{
    m_manager.addAudioFileInfo(probeOutput, nilOutput, vocalOutputPath, musicOutputPath);
}

void QuillfernPropertyManager::addVideoFileInfo(const std::string &probeOutput,
                                                const std::string &nilOutput,
                                                const std::string &vocalOutputPath,
                                                const std::string &musicOutputPath)
{
    m_manager.addVideoFileInfo(probeOutput, nilOutput, vocalOutputPath, musicOutputPath);
}

void QuillfernPropertyManager::useMp3Output()
{
    m_manager.updateFormat(AudioFileFormatType::MP3, fileIndex);
}

void QuillfernPropertyManager::updateAudioOutputFilePath(const std::string &path)
{
    m_manager.updateAudioOutputFilePath(fileIndex, path);
}

PropertyManagerProtocol::ArgumentList QuillfernPropertyManager::getAudioConvertCommand()
{
    return m_manager.getAudioConvertCommand(fileIndex);
}

PropertyManagerProtocol::ArgumentList QuillfernPropertyManager::getAudioExtractionCommand()
{
    return m_manager.getAudioExtractionCommand(fileIndex);
}

void QuillfernPropertyManager::updateAudioInputFilePath(const std::string &path)
{
    m_manager.updateAudioInputFilePath(fileIndex, path);
}

void QuillfernPropertyManager::updateVideoOutputFilePath(const std::string &path)
{
    m_manager.updateVideoOutputFilePath(fileIndex, path);
}

void QuillfernPropertyManager::useMovOutput()
{
    m_manager.updateFormat(VideoFileFormatType::MOV, fileIndex);
}

bool QuillfernPropertyManager::hasVideo()
{
    return !m_manager.getVideoInputFilePath(fileIndex).empty();
}

PropertyManagerProtocol::ArgumentList QuillfernPropertyManager::getAudioVideoMergeCommand()
{
    return m_manager.getAudioVideoMergeCommand(fileIndex);
}

} // namespace QuillfernKit
