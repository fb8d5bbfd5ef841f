#include "FFmpegManager.h"

#include "FFmpegJob.h"
#include "FFmpegJobRunner.h"
#include "FFmpegManagerDelegate.h"
#include "FFmpegRunGroup.h"
#include "FFprobeTimeLimit.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <semaphore>

namespace Tarnwick {

// The weak reference to the delegate, shared with callbacks that outlive a run.
class FFmpegManager::DelegateSlot
{
public:
    FFmpegManagerDelegate *get() const
    {
        std::lock_guard lock(m_mutex);
        return m_delegate;
    }
    void set(FFmpegManagerDelegate *delegate)
    {
        std::lock_guard lock(m_mutex);
        m_delegate = delegate;
    }

private:
    mutable std::mutex m_mutex;
    FFmpegManagerDelegate *m_delegate = nullptr;
};

namespace {

template <typename Function> void postToMain(Function &&function)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::forward<Function>(function),
                              Qt::QueuedConnection);
}

} // namespace

FFmpegManager::FFmpegManager()
    : m_progressDelegate(std::make_shared<DelegateSlot>()),
      m_runs(std::make_shared<FFmpegRunGroup>())
{
}

FFmpegManager::~FFmpegManager()
{
    m_progressDelegate->set(nullptr);
    m_runs->close();
}

void FFmpegManager::setProgressDelegate(FFmpegManagerDelegate *delegate)
{
    m_progressDelegate->set(delegate);
}

void FFmpegManager::executeFFmpegAsync(const std::vector<std::string> &arguments,
                                       Completion completion)
{
    auto job = std::make_shared<FFmpegJob>(FFmpegJob::Program::FFmpeg, arguments);
    attachDelegate(*job);
    job->onComplete = [runs = m_runs,
                       completion = std::move(completion)](const FFmpegJobPointer &finished) {
        runs->remove(finished.get());
        postToMain([runs, completion, result = Result{finished->isSuccess(), finished->output()}] {
            if (!runs->isClosed()) {
                completion(result.success, result.output);
            }
        });
    };
    m_runs->add(job);
    FFmpegJobRunner::shared().start(job);
}

FFmpegManager::Result FFmpegManager::executeFFmpeg(const std::vector<std::string> &arguments)
{
    auto job = std::make_shared<FFmpegJob>(FFmpegJob::Program::FFmpeg, arguments);
    attachDelegate(*job);
    return run(job);
}

FFmpegManager::Result FFmpegManager::executeFFprobe(const std::vector<std::string> &arguments)
{
    return run(std::make_shared<FFmpegJob>(FFmpegJob::Program::FFprobe, arguments,
                                           FFprobeTimeLimit::fromSettings()));
}

void FFmpegManager::cancel()
{
    m_runs->cancel();
}

FFmpegManager::Result FFmpegManager::run(const FFmpegJobPointer &job)
{
    // Held here so that the wait never reaches into a manager destroyed meanwhile.
    const std::shared_ptr<FFmpegRunGroup> runs = m_runs;
    auto done = std::make_shared<std::binary_semaphore>(0);
    job->onComplete = [done](const FFmpegJobPointer &) { done->release(); };
    runs->add(job);
    FFmpegJobRunner::shared().start(job);
    done->acquire();
    runs->remove(job.get());
    return {job->isSuccess(), job->output()};
}

void FFmpegManager::attachDelegate(FFmpegJob &job) const
{
    std::weak_ptr<FFmpegJob> weakJob = job.weak_from_this();
    job.onLog = [slot = m_progressDelegate, weakJob](const std::string &message) {
        if (!slot->get()) {
            return;
        }
        postToMain([slot, weakJob, message] {
            FFmpegManagerDelegate *delegate = slot->get();
            if (!delegate || message.empty()) {
                return;
            }
            const FFmpegJobPointer running = weakJob.lock();
            const std::optional<int32_t> code = running ? running->returnCode() : std::nullopt;
            delegate->ffmpegLogReceived(code.value_or(-1), message);
        });
    };
    job.onStatistics = [slot = m_progressDelegate](const FFmpegStatistics &statistics) {
        postToMain([slot, statistics] {
            if (FFmpegManagerDelegate *delegate = slot->get()) {
                delegate->ffmpegStatisticsReceived(statistics);
            }
        });
    };
}

} // namespace Tarnwick
