#pragma once

#include "PropertyManagerProtocol.h"
#include "UserInterfaceUpdateProtocol.h"

#include "facades/QuillfernPropertyManager.h"

namespace QuillfernKit {

// The separation job's holder of the engine's separation facade: it routes
// the facade's error reports to the screen's delegate and answers the job's
// argument-list requests for its one input file. The engine's callbacks
// carry no context, so they reach the most recently built holder.
class QuillfernPropertyManager : public PropertyManagerProtocol
{
public:
    // The delegate is not owned and must outlive the holder (or be null).
    explicit QuillfernPropertyManager(UserInterfaceUpdateProtocol *delegate);
    ~QuillfernPropertyManager() override;
    QuillfernPropertyManager(const QuillfernPropertyManager &) = delete;
    QuillfernPropertyManager &operator=(const QuillfernPropertyManager &) = delete;

    ProcessMode processMode() const { return m_processMode; }
    ::QuillfernPropertyManager &manager() { return m_manager; }

    void setProcessMode(ProcessMode mode) override;
    ArgumentList getFileInfoCommand(const std::string &path) override;
    ArgumentList getNilInfoRetrieveCommand(const std::string &path) override;
    void addAudioFileInfo(const std::string &probeOutput, const std::string &nilOutput,
                          const std::string &vocalOutputPath,
                          const std::string &musicOutputPath) override;
    void addVideoFileInfo(const std::string &probeOutput, const std::string &nilOutput,
                          const std::string &vocalOutputPath,
                          const std::string &musicOutputPath) override;
    void useMp3Output() override;
    void updateAudioOutputFilePath(const std::string &path) override;
    ArgumentList getAudioConvertCommand() override;
    ArgumentList getAudioExtractionCommand() override;
    void updateAudioInputFilePath(const std::string &path) override;
    void updateVideoOutputFilePath(const std::string &path) override;
    void useMovOutput() override;
    bool hasVideo() override;
    ArgumentList getAudioVideoMergeCommand() override;

    // The facade's error callback: a null title reads "Error", a null
    // message "Unknown Error Occured!"; without a delegate nothing happens.
    static void showError(const char *title, const char *message);

private:
    static void updateFormatUI(VideoFileFormatType) {}
    static void updateResolutionUI(ResolutionType) {}

    ::QuillfernPropertyManager m_manager;
    UserInterfaceUpdateProtocol *m_delegate;
    ProcessMode m_processMode = ProcessMode::AUDIO;
};

} // namespace QuillfernKit
