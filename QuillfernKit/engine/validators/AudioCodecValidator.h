#pragma once

#include "codes/SettingCodes.h"
#include "model/AudioFileInfoModel.h"

#include <vector>

// Which audio codecs a container accepts, and which one to recommend.
class AudioCodecValidator
{
public:
    // The codecs a video container accepts, in the order they are offered.
    std::vector<AudioCodecType> getSupportedAudioCodecList(VideoFileFormatType container) const;
    // The selected codec if the container accepts it, else the original one,
    // else the container's own fall-back.
    AudioCodecType getRecommendedAudioCodec(const AudioFileInfoModel &model,
                                            VideoFileFormatType container) const;
    // The codec the selected audio-only container implies; the original codec
    // for a container without one of its own.
    AudioCodecType getAudioCodec(const AudioFileInfoModel &model) const;
    bool isPossibleSelectedOrOriginal(const std::vector<AudioCodecType> &codecs,
                                      AudioCodecType codec) const;
    void setAudioCodec(AudioFileInfoModel &model, AudioCodecType codec) const;
    void setOriginalAudioCodec(AudioFileInfoModel &model, AudioCodecType codec) const;

private:
    static AudioCodecType fallBackCodec(VideoFileFormatType container);
};
