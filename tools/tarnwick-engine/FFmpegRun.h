#pragma once

#include "arguments/ArgumentList.h"

#include <string>

namespace Tarnwick {
class FFmpegWorkerService;
}

// Runs ffmpeg and ffprobe lists through the program's runner and waits for
// them, so the command can use the runner from a plain main().
class FFmpegRun
{
public:
    struct Result
    {
        bool success = false;
        std::string output;
    };

    static Result ffmpeg(Tarnwick::FFmpegWorkerService &service, const ArgumentList &arguments);
    static Result ffprobe(Tarnwick::FFmpegWorkerService &service, const ArgumentList &arguments);
};
