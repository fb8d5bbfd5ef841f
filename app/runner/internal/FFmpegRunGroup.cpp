#include "FFmpegRunGroup.h"

#include "FFmpegJobRunner.h"

namespace Tarnwick {

void FFmpegRunGroup::add(const FFmpegJobPointer &job)
{
    std::lock_guard lock(m_mutex);
    if (m_closed) {
        job->markCancelled();
        return;
    }
    m_jobs.push_back(job);
}

void FFmpegRunGroup::remove(const FFmpegJob *job)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_jobs, [job](const FFmpegJobPointer &held) { return held.get() == job; });
}

void FFmpegRunGroup::cancel()
{
    for (const FFmpegJobPointer &job : snapshot()) {
        FFmpegJobRunner::shared().cancel(job);
    }
}

void FFmpegRunGroup::close()
{
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
    }
    cancel();
}

bool FFmpegRunGroup::isClosed() const
{
    std::lock_guard lock(m_mutex);
    return m_closed;
}

std::vector<FFmpegJobPointer> FFmpegRunGroup::snapshot() const
{
    std::lock_guard lock(m_mutex);
    return m_jobs;
}

} // namespace Tarnwick
