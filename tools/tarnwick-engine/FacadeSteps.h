#pragma once

#include "arguments/ArgumentList.h"

#include <optional>
#include <string>

// The steps the two jobs take through their feature's facade, from a probed
// input to the list they run: add the file, force the mp3 container, set the
// output, then convert (audio input) or extract the sound (video input); and,
// for a stem put back under the picture, the merge into a mov.
class FacadeSteps
{
public:
    enum class Feature { Separation, Denoise };

    // "separation" (also when absent) or "denoise"; throws otherwise.
    static Feature feature(const std::optional<std::string> &name);
    // Whether the jobs treat a file with this name as a video; throws for a
    // name they do not take at all.
    static bool isVideoPath(const std::string &path);

    static ArgumentList conversion(Feature feature, const std::string &probeJson,
                                   const std::string &nilInfoLog, const std::string &inputPath,
                                   const std::string &outputPath);
    static ArgumentList merge(Feature feature, const std::string &probeJson,
                              const std::string &nilInfoLog, const std::string &inputPath,
                              const std::string &stemPath, const std::string &outputPath);
};
