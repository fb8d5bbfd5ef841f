#pragma once

#include "codes/SettingCodes.h"
#include "model/AudioStreamInfoModel.h"
#include "model/FileInfoModel.h"

#include <vector>

// Which audio streams of a video file go into the output.
class AudioStreamValidator
{
public:
    // False for the containers that hold a single audio stream (flv, wmv, f4v).
    bool doesFormatSupportsMultiAudio(VideoFileFormatType container) const;
    // Copies of the file's entries; with onlyPseudoEntries just "NONE", "DEFAULT" and "ALL".
    std::vector<AudioStreamInfoModel> getSupportedAudioStreamList(const FileInfoModel &file,
                                                                  bool onlyPseudoEntries) const;
    // A single-stream container keeps only the default stream.
    void updateAudioStreamStatus(std::vector<AudioStreamInfoModel> &streams,
                                 VideoFileFormatType container) const;
    void selectNoAudioStream(std::vector<AudioStreamInfoModel> &streams) const;
    void selectDefaultAudioStream(std::vector<AudioStreamInfoModel> &streams) const;
    void selectAllAudioStream(std::vector<AudioStreamInfoModel> &streams) const;
    // Positions outside the list are ignored.
    void selectAudioStream(std::vector<AudioStreamInfoModel> &streams, int position) const;
    void deSelectAudioStream(std::vector<AudioStreamInfoModel> &streams, int position) const;
};
