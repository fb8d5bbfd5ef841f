#include "FFmpegJob.h"

namespace Tarnwick {

FFmpegJob::FFmpegJob(Program program, std::vector<std::string> arguments, TimeLimit timeLimit)
    : m_program(program), m_arguments(std::move(arguments)), m_timeLimit(timeLimit)
{
}

std::optional<int32_t> FFmpegJob::returnCode() const
{
    std::lock_guard lock(m_mutex);
    return m_returnCode;
}

bool FFmpegJob::isSuccess() const
{
    std::lock_guard lock(m_mutex);
    return m_returnCode == 0 && !m_cancelled;
}

std::optional<std::string> FFmpegJob::output() const
{
    std::lock_guard lock(m_mutex);
    if (m_output.empty()) {
        return std::nullopt;
    }
    return m_output;
}

void FFmpegJob::appendOutput(const std::string &text)
{
    std::lock_guard lock(m_mutex);
    m_output += text;
}

void FFmpegJob::finish(int32_t returnCode)
{
    std::lock_guard lock(m_mutex);
    m_returnCode = returnCode;
}

void FFmpegJob::markCancelled()
{
    std::lock_guard lock(m_mutex);
    m_cancelled = m_cancelled || !m_returnCode; // a finished job keeps its outcome
}

bool FFmpegJob::isCancelled() const
{
    std::lock_guard lock(m_mutex);
    return m_cancelled;
}

} // namespace Tarnwick
