#include "arguments/AudioMixer.h"

#include "arguments/ArgumentText.h"
#include "arguments/PathArgument.h"

#include <cmath>

namespace {

std::string pitchChain(const MixAudioFileConfig &stem, int inputIndex)
{
    const double ratio = std::pow(2.0, static_cast<double>(stem.semitones) / 12.0);
    const auto shiftedRate = static_cast<long long>(ratio * stem.sampleRate);
    const std::string index = ArgumentText::whole(inputIndex);
    return "[" + index + ":a]asetrate=" + ArgumentText::whole(shiftedRate) +
           ",aresample=" + ArgumentText::whole(stem.sampleRate) +
           ",atempo=" + ArgumentText::sixDecimals(1.0 / ratio) +
           ",volume=" + ArgumentText::sixDecimals(stem.volume) + ",asetnsamples=n=1024:p=0[a" +
           index + "]";
}

} // namespace

std::string AudioMixer::getFilterComplexForPitch(const std::vector<MixAudioFileConfig> &stems,
                                                 int firstInputIndex) const
{
    std::string filter;
    for (std::size_t j = 0; j < stems.size(); ++j) {
        if (j > 0) {
            filter += ";";
        }
        filter += pitchChain(stems[j], firstInputIndex + static_cast<int>(j));
    }
    return filter;
}

std::string AudioMixer::getFilterComplexForAudioSpeed(const std::vector<MixAudioFileConfig> &stems,
                                                      double speed, int firstInputIndex) const
{
    std::string filter;
    for (std::size_t j = 0; j < stems.size(); ++j) {
        filter += "[a" + ArgumentText::whole(firstInputIndex + static_cast<long long>(j)) + "]";
    }
    return filter + "amix=inputs=" + ArgumentText::whole(static_cast<long long>(stems.size())) +
           ":duration=longest:normalize=0,atempo=" + ArgumentText::sixDecimals(speed) + "[aout]";
}

std::string AudioMixer::getFilterComplexForVideoSpeed(double speed) const
{
    return "[0:v]setpts=PTS/" + ArgumentText::sixDecimals(speed) + "[vout]";
}

void AudioMixer::appendStemInputs(ArgumentList &arguments,
                                  const std::vector<MixAudioFileConfig> &stems)
{
    for (const MixAudioFileConfig &stem : stems) {
        arguments.push_back("-i");
        arguments.push_back(PathArgument::of(stem.filePath));
    }
}

AudioMixer::ArgumentList
AudioMixer::getAudioMixCommandForVideo(const std::string &videoPath,
                                       const std::vector<MixAudioFileConfig> &stems, double speed,
                                       const std::string &outputPath) const
{
    ArgumentList arguments = {"-i", PathArgument::of(videoPath)};
    appendStemInputs(arguments, stems);
    arguments.push_back("-filter_complex");
    arguments.push_back(getFilterComplexForPitch(stems, 1) + ";" +
                        getFilterComplexForAudioSpeed(stems, speed, 1) + ";" +
                        getFilterComplexForVideoSpeed(speed));
    arguments.insert(arguments.end(),
                     {"-map", "[vout]", "-map", "[aout]", PathArgument::of(outputPath)});
    return arguments;
}

AudioMixer::ArgumentList
AudioMixer::getAudioMixCommandForAudio(const std::vector<MixAudioFileConfig> &stems, double speed,
                                       const std::string &outputPath) const
{
    ArgumentList arguments;
    appendStemInputs(arguments, stems);
    arguments.push_back("-filter_complex");
    arguments.push_back(getFilterComplexForPitch(stems, 0) + ";" +
                        getFilterComplexForAudioSpeed(stems, speed, 0));
    arguments.insert(arguments.end(), {"-map", "[aout]", PathArgument::of(outputPath)});
    return arguments;
}
