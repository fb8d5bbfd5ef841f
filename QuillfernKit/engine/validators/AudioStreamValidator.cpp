#include "validators/AudioStreamValidator.h"

#include "validators/StreamSelection.h"

using Selection = StreamSelection<AudioStreamInfoModel>;

bool AudioStreamValidator::doesFormatSupportsMultiAudio(VideoFileFormatType container) const
{
    return container != VideoFileFormatType::FLV && container != VideoFileFormatType::WMV &&
           container != VideoFileFormatType::F4V;
}

std::vector<AudioStreamInfoModel>
AudioStreamValidator::getSupportedAudioStreamList(const FileInfoModel &file,
                                                  bool onlyPseudoEntries) const
{
    if (onlyPseudoEntries) {
        return Selection::pseudoEntries(file.getAudioStreamList());
    }
    return file.getAudioStreamList();
}

void AudioStreamValidator::updateAudioStreamStatus(std::vector<AudioStreamInfoModel> &streams,
                                                   VideoFileFormatType container) const
{
    if (!doesFormatSupportsMultiAudio(container)) {
        selectDefaultAudioStream(streams);
    }
}

void AudioStreamValidator::selectNoAudioStream(std::vector<AudioStreamInfoModel> &streams) const
{
    Selection::selectNone(streams);
}

void AudioStreamValidator::selectDefaultAudioStream(
    std::vector<AudioStreamInfoModel> &streams) const
{
    Selection::selectDefault(streams);
}

void AudioStreamValidator::selectAllAudioStream(std::vector<AudioStreamInfoModel> &streams) const
{
    Selection::selectAll(streams);
}

void AudioStreamValidator::selectAudioStream(std::vector<AudioStreamInfoModel> &streams,
                                             int position) const
{
    Selection::select(streams, position);
}

void AudioStreamValidator::deSelectAudioStream(std::vector<AudioStreamInfoModel> &streams,
                                               int position) const
{
    Selection::deselect(streams, position);
}
