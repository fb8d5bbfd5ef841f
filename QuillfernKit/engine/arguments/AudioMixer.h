#pragma once

#include "arguments/MixAudioFileConfig.h"

#include <string>
#include <vector>

// Builds the ffmpeg argument lists that mix separated stems into one track,
// each stem with its own volume and pitch, all under one shared speed. It only
// builds text: nothing is checked and no file is touched. A relative path is
// written as "./path", so that no file name can pass for an option.
class AudioMixer
{
public:
    using ArgumentList = std::vector<std::string>;

    // The stems mixed under the picture of the video, whose own sound is dropped.
    ArgumentList getAudioMixCommandForVideo(const std::string &videoPath,
                                            const std::vector<MixAudioFileConfig> &stems,
                                            double speed, const std::string &outputPath) const;
    // The stems mixed into an audio file.
    ArgumentList getAudioMixCommandForAudio(const std::vector<MixAudioFileConfig> &stems,
                                            double speed, const std::string &outputPath) const;

    // One chain per stem, joined by ";":
    // "[n:a]asetrate=..,aresample=..,atempo=..,volume=..,asetnsamples=n=1024:p=0[an]".
    // Cutting every stem into equal frames keeps amix running past the end of
    // a shorter stem.
    std::string getFilterComplexForPitch(const std::vector<MixAudioFileConfig> &stems,
                                         int firstInputIndex) const;
    // "[a..][a..]amix=inputs=k:duration=longest:normalize=0,atempo=speed[aout]".
    // The stems are summed at their own volumes, as the live preview plays
    // them, with no scaling by the number of inputs.
    std::string getFilterComplexForAudioSpeed(const std::vector<MixAudioFileConfig> &stems,
                                              double speed, int firstInputIndex) const;
    // "[0:v]setpts=PTS/speed[vout]".
    std::string getFilterComplexForVideoSpeed(double speed) const;

private:
    static void appendStemInputs(ArgumentList &arguments,
                                 const std::vector<MixAudioFileConfig> &stems);
};
