#pragma once

#include "ProcessMode.h"

#include <string>
#include <vector>

namespace QuillfernKit {

// The separation job's view of its media-engine wrapper: the probe,
// conversion, extraction and merge argument lists of the job's one input
// file (index 0). Every path is a plain absolute file-system path.
class PropertyManagerProtocol
{
public:
    using ArgumentList = std::vector<std::string>;

    virtual ~PropertyManagerProtocol() = default;

    virtual void setProcessMode(ProcessMode mode) = 0;
    virtual ArgumentList getFileInfoCommand(const std::string &path) = 0;
    virtual ArgumentList getNilInfoRetrieveCommand(const std::string &path) = 0;
    virtual void addAudioFileInfo(const std::string &probeOutput, const std::string &nilOutput,
                                  const std::string &vocalOutputPath,
                                  const std::string &musicOutputPath) = 0;
    virtual void addVideoFileInfo(const std::string &probeOutput, const std::string &nilOutput,
                                  const std::string &vocalOutputPath,
                                  const std::string &musicOutputPath) = 0;
    // MP3 output for the conversion or extraction.
    virtual void useMp3Output() = 0;
    virtual void updateAudioOutputFilePath(const std::string &path) = 0;
    virtual ArgumentList getAudioConvertCommand() = 0;
    virtual ArgumentList getAudioExtractionCommand() = 0;
    virtual void updateAudioInputFilePath(const std::string &path) = 0;
    virtual void updateVideoOutputFilePath(const std::string &path) = 0;
    // MOV container for the merge.
    virtual void useMovOutput() = 0;
    // Whether a probed video stands behind the merge list.
    virtual bool hasVideo() = 0;
    virtual ArgumentList getAudioVideoMergeCommand() = 0;
};

} // namespace QuillfernKit
