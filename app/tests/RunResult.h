#pragma once

#include "FFmpegWorkerService.h"

#include <string>

namespace TarnwickTest {

// What one asynchronous ffmpeg run of the service reported; read on the main thread.
struct RunResult
{
    bool done = false;
    bool success = false;
    std::string output;
    bool onMainThread = false;

    // A completion that fills this in.
    Tarnwick::FFmpegWorkerService::Completion recorder();
};

} // namespace TarnwickTest
