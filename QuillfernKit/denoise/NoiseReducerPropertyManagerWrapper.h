#pragma once

#include "PropertyManagerProtocol.h"
#include "UserInterfaceUpdateProtocol.h"

#include "facades/NoiseReducerPropertyManager.h"

namespace QuillfernKit {

// The noise-reduction job's holder of the engine's noise-reduction facade
// (::NoiseReducerPropertyManager): it answers the job's argument-list
// requests for its one input file (index 0) and routes the facade's error
// reports to the delegate. The engine's callbacks carry no context, so a
// report reaches the delegate of the most recently built holder.
class NoiseReducerPropertyManager : public PropertyManagerProtocol
{
public:
    // The delegate is not owned and must outlive the holder (or be null).
    explicit NoiseReducerPropertyManager(UserInterfaceUpdateProtocol *delegate);
    ~NoiseReducerPropertyManager() override;
    NoiseReducerPropertyManager(const NoiseReducerPropertyManager &) = delete;
    NoiseReducerPropertyManager &operator=(const NoiseReducerPropertyManager &) = delete;

    ProcessMode processMode() const { return m_processMode; }
    ::NoiseReducerPropertyManager &manager() { return m_manager; }

    void setProcessMode(ProcessMode mode) override;
    ArgumentList getFileInfoCommand(const std::string &path) override
    {
        return m_manager.getFileInfoCommand(path);
    }
    ArgumentList getNilInfoRetrieveCommand(const std::string &path) override
    {
        return m_manager.getNilInfoRetrieveCommand(path);
    }
    void addAudioFileInfo(const std::string &probeOutput, const std::string &nilOutput,
                          const std::string &outputPath, const std::string &tempPath) override
    {
        m_manager.addAudioFileInfo(probeOutput, nilOutput, outputPath, tempPath);
    }
    void addVideoFileInfo(const std::string &probeOutput, const std::string &nilOutput,
                          const std::string &outputPath, const std::string &tempPath) override
    {
        m_manager.addVideoFileInfo(probeOutput, nilOutput, outputPath, tempPath);
    }
    void useMp3Output() override { m_manager.updateFormat(AudioFileFormatType::MP3, file); }
    void updateAudioOutputFilePath(const std::string &path) override
    {
        m_manager.updateAudioOutputFilePath(file, path);
    }
    ArgumentList getAudioConvertCommand() override
    {
        return m_manager.getAudioConvertCommand(file);
    }
    ArgumentList getAudioExtractionCommand() override
    {
        return m_manager.getAudioExtractionCommand(file);
    }
    void updateAudioInputFilePath(const std::string &path) override
    {
        m_manager.updateAudioInputFilePath(file, path);
    }
    void updateVideoOutputFilePath(const std::string &path) override
    {
        m_manager.updateVideoOutputFilePath(file, path);
    }
    void useMovOutput() override { m_manager.updateFormat(VideoFileFormatType::MOV, file); }
    bool hasVideo() override { return !m_manager.getVideoInputFilePath(file).empty(); }
    ArgumentList getAudioVideoMergeCommand() override
    {
        return m_manager.getAudioVideoMergeCommand(file);
    }

    // The facade's error callback: "Error" for a missing title, "Unknown
    // Error Occured!" for a missing message; dropped without a delegate.
    static void showError(const char *title, const char *message);

private:
    static constexpr int file = 0;

    ::NoiseReducerPropertyManager m_manager;
    UserInterfaceUpdateProtocol *m_delegate;
    ProcessMode m_processMode = ProcessMode::AUDIO;
};

} // namespace QuillfernKit
