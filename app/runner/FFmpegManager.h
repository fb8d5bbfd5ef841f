#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarnwick {

class FFmpegJob;
class FFmpegManagerDelegate;
class FFmpegRunGroup;

// Runs argument lists on the job runner. Log and statistics go to the
// progress delegate on the main thread; the delegate is held weakly: once the
// manager is gone, late deliveries are dropped. The manager's runs are its
// own: cancel() stops those only, and destroying the manager stops them.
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
    // Stops the manager's runs; completions of asynchronous runs not yet
    // delivered are dropped.
    ~FFmpegManager();
    FFmpegManager(const FFmpegManager &) = delete;
    FFmpegManager &operator=(const FFmpegManager &) = delete;

    void setProgressDelegate(FFmpegManagerDelegate *delegate);

    // Returns at once; the completion is posted to the main thread.
    void executeFFmpegAsync(const std::vector<std::string> &arguments, Completion completion);
    // Both block the calling thread until the run has ended; ffprobe is
    // stopped past its time limit (FFprobeTimeLimit). Any thread may call
    // them, and once waiting they no longer touch the manager.
    Result executeFFmpeg(const std::vector<std::string> &arguments);
    Result executeFFprobe(const std::vector<std::string> &arguments);

    // Stops every run of this manager; each still ends through its
    // completion. Any thread.
    void cancel();

private:
    class DelegateSlot;
    Result run(const std::shared_ptr<FFmpegJob> &job);
    void attachDelegate(FFmpegJob &job) const;

    const std::shared_ptr<DelegateSlot> m_progressDelegate;
    const std::shared_ptr<FFmpegRunGroup> m_runs;
};

} // namespace Tarnwick
