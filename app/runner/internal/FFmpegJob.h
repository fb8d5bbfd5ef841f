#pragma once

#include "FFmpegStatistics.h"

#include <chrono>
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

    using TimeLimit = std::optional<std::chrono::milliseconds>;

    FFmpegJob(Program program, std::vector<std::string> arguments, TimeLimit timeLimit = {});

    Program program() const { return m_program; }
    const std::vector<std::string> &arguments() const { return m_arguments; }
    // How long the program may run before the runner stops it; none if absent.
    const TimeLimit &timeLimit() const { return m_timeLimit; }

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
    // No effect once the job has finished.
    void markCancelled();
    bool isCancelled() const;

private:
    const Program m_program;
    const std::vector<std::string> m_arguments;
    const TimeLimit m_timeLimit;
    mutable std::mutex m_mutex;
    std::optional<int32_t> m_returnCode;
    std::string m_output;
    bool m_cancelled = false;
};

} // namespace Tarnwick
