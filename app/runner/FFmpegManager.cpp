#include "FFmpegManager.h"

#include "FFmpegJobRunner.h"
#include "FFmpegManagerDelegate.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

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

QThreadPool &runPool()
{
    // Each ffmpeg run keeps one of these threads waiting until it ends.
    static QThreadPool *pool = [] {
        auto *created = new QThreadPool;
        created->setMaxThreadCount(64);
        return created;
    }();
    return *pool;
}

template <typename Function> void postToMain(Function &&function)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::forward<Function>(function),
                              Qt::QueuedConnection);
}

} // namespace

FFmpegManager::FFmpegManager() : m_progressDelegate(std::make_shared<DelegateSlot>()) {}

FFmpegManager::~FFmpegManager()
{
    m_progressDelegate->set(nullptr);
}

void FFmpegManager::setProgressDelegate(FFmpegManagerDelegate *delegate)
{
    m_progressDelegate->set(delegate);
}

void FFmpegManager::executeFFmpegAsync(const std::vector<std::string> &arguments,
                                       Completion completion)
{
    runPool().start([slot = m_progressDelegate, arguments, completion = std::move(completion)] {
        const Result result = run(FFmpegJob::Program::FFmpeg, arguments, slot);
        postToMain([completion, result] { completion(result.success, result.output); });
    });
}

FFmpegManager::Result FFmpegManager::executeFFmpeg(const std::vector<std::string> &arguments)
{
    return run(FFmpegJob::Program::FFmpeg, arguments, m_progressDelegate);
}

FFmpegManager::Result FFmpegManager::executeFFprobe(const std::vector<std::string> &arguments)
{
    return run(FFmpegJob::Program::FFprobe, arguments, m_progressDelegate);
}

FFmpegManager::Result FFmpegManager::run(FFmpegJob::Program program,
                                         const std::vector<std::string> &arguments,
                                         const std::shared_ptr<DelegateSlot> &slot)
{
    struct Shared
    {
        std::binary_semaphore done{0};
        Result result;
    };
    auto shared = std::make_shared<Shared>();
    auto job = std::make_shared<FFmpegJob>(program, arguments);
    job->onComplete = [shared](const FFmpegJobPointer &finished) {
        shared->result.success = finished && finished->isSuccess();
        shared->result.output = finished ? finished->output() : std::nullopt;
        shared->done.release();
    };
    if (program == FFmpegJob::Program::FFmpeg) {
        attachDelegate(*job, slot);
    }
    FFmpegJobRunner::shared().start(job);
    shared->done.acquire();
    return shared->result;
}

void FFmpegManager::attachDelegate(FFmpegJob &job, const std::shared_ptr<DelegateSlot> &slot)
{
    std::weak_ptr<FFmpegJob> weakJob = job.weak_from_this();
    job.onLog = [slot, weakJob](const std::string &message) {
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
    job.onStatistics = [slot](const FFmpegStatistics &statistics) {
        postToMain([slot, statistics] {
            if (FFmpegManagerDelegate *delegate = slot->get()) {
                delegate->ffmpegStatisticsReceived(statistics);
            }
        });
    };
}

} // namespace Tarnwick
