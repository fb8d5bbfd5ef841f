#pragma once

#include <functional>
#include <string>
#include <vector>

namespace QuillfernKit {

// How the jobs and exports reach ffmpeg and ffprobe. An argument list never
// begins with the program's name and is passed to the program unchanged.
class FFmpegWorkerProtocol
{
public:
    using ArgumentList = std::vector<std::string>;
    using Completion = std::function<void(bool success, const std::string &output)>;

    virtual ~FFmpegWorkerProtocol();

    // Returns at once; the completion runs later on the main thread.
    virtual void executeFFmpeg(const ArgumentList &arguments, Completion completion) = 0;
    // Waits for the probe; the completion runs on the calling thread before return.
    virtual void executeFFprobe(const ArgumentList &arguments, Completion completion) = 0;
    // Percent 0 to 100 of the running ffmpeg job.
    virtual double getProgress() const = 0;
    // Stops every running job; each still ends through its completion.
    virtual void cancel() = 0;
};

} // namespace QuillfernKit
