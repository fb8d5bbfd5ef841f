#pragma once

#include "FFmpegStatistics.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Tarnwick {

class FFmpegJob;
using FFmpegJobPointer = std::shared_ptr<FFmpegJob>;

// One run of ffmpeg or ffprobe. Its callbacks are called on the runner's
// thread; return code and output may be read from any thread.
class FFmpegJob : public std::enable_shared_from_this<FFmpegJob>
{
public:
    enum class Program { FFmpeg, FFprobe };
    using CompleteCallback = std::function<void(const FFmpegJobPointer &job)>;
    using LogCallback = std::function<void(const std::string &message)>;
    using StatisticsCallback = std::function<void(const FFmpegStatistics &statistics)>;

    FFmpegJob(Program program, std::vector<std::string> arguments);

    Program program() const { return m_program; }
    const std::vector<std::string> &arguments() const { return m_arguments; }

    // Absent while the job runs.
    std::optional<int32_t> returnCode() const;
    bool isSuccess() const;
    // ffprobe: what it printed on standard output; ffmpeg: its whole log.
    std::optional<std::string> output() const;

    CompleteCallback onComplete;
    LogCallback onLog;
    StatisticsCallback onStatistics;

    void appendOutput(const std::string &text);
    void finish(int32_t returnCode);
    void markCancelled();
    bool isCancelled() const;

private:
    const Program m_program;
    const std::vector<std::string> m_arguments;
    mutable std::mutex m_mutex;
    std::optional<int32_t> m_returnCode;
    std::string m_output;
    bool m_cancelled = false;
};

} // namespace Tarnwick
