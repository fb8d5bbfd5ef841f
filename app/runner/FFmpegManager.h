#pragma once

#include "FFmpegJob.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarnwick {

class FFmpegManagerDelegate;

// Runs argument lists on the job runner and waits for them. Log and
// statistics go to the progress delegate on the main thread; the delegate is
// held weakly: once the manager is gone, late deliveries are dropped.
class FFmpegManager
{
public:
    struct Result
    {
        bool success = false;
        std::optional<std::string> output;
    };
    using Completion = std::function<void(bool success, const std::optional<std::string> &output)>;

    FFmpegManager();
    ~FFmpegManager();
    FFmpegManager(const FFmpegManager &) = delete;
    FFmpegManager &operator=(const FFmpegManager &) = delete;

    void setProgressDelegate(FFmpegManagerDelegate *delegate);

    // Runs on a background thread; the completion is posted to the main thread.
    void executeFFmpegAsync(const std::vector<std::string> &arguments, Completion completion);
    // Both block the calling thread until the run has ended.
    Result executeFFmpeg(const std::vector<std::string> &arguments);
    Result executeFFprobe(const std::vector<std::string> &arguments);

private:
    class DelegateSlot;
    static Result run(FFmpegJob::Program program, const std::vector<std::string> &arguments,
                      const std::shared_ptr<DelegateSlot> &slot);
    static void attachDelegate(FFmpegJob &job, const std::shared_ptr<DelegateSlot> &slot);

    std::shared_ptr<DelegateSlot> m_progressDelegate;
};

} // namespace Tarnwick
