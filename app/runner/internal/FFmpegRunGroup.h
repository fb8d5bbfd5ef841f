#pragma once

#include "FFmpegJob.h"

#include <mutex>
#include <vector>

namespace Tarnwick {

// The runs started through one manager, which its cancel stops. Shared with
// the callbacks of those runs, which may outlive the manager. Every member
// may be called from any thread.
class FFmpegRunGroup
{
public:
    // A job added once the group is closed is cancelled before it starts.
    void add(const FFmpegJobPointer &job);
    void remove(const FFmpegJob *job);

    // Stops every run of the group; each still ends through its completion.
    void cancel();

    // The manager is gone: its runs are stopped and what they deliver late
    // is dropped.
    void close();
    bool isClosed() const;

private:
    std::vector<FFmpegJobPointer> snapshot() const;

    mutable std::mutex m_mutex;
    std::vector<FFmpegJobPointer> m_jobs;
    bool m_closed = false;
};

} // namespace Tarnwick
