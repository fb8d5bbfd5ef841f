#pragma once

#include "FFmpegManager.h"
#include "FFmpegManagerDelegate.h"
#include "FFmpegWorkerProtocol.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <string>

namespace Tarnwick {

// The program's FFmpeg runner: asynchronous ffmpeg runs completing on the
// main thread, blocking ffprobe runs completing on the caller's thread, and
// the running job's progress read from ffmpeg's log.
//
// Runs belong to the object they were started through: cancel() and
// getProgress() cover this object's runs only, and destroying the object
// stops its runs and drops the completions of its ffmpeg runs.
//
// Threads: the object lives on the main thread, where executeFFmpeg is
// called and the object is destroyed. executeFFprobe may be called from any
// thread; a probe is stopped past the "ffprobeTimeoutSeconds" setting
// (60 s by default). cancel() and getProgress() may be called from any
// thread while probes wait on others: cancel() ends them within a second and
// their completions then run on their own threads with success false. Once a
// probe waits it no longer touches the object, so the object may be destroyed
// meanwhile; that stops the probe in the same way.
class FFmpegWorkerService : public QObject,
                            public QuillfernKit::FFmpegWorkerProtocol,
                            public FFmpegManagerDelegate
{
    Q_OBJECT

public:
    explicit FFmpegWorkerService(QObject *parent = nullptr);

    // Shared by key with the separation result screen; the runner never uses it.
    int processCount() const;
    void setProcessCount(int count);

    void executeFFmpeg(const ArgumentList &arguments, Completion completion) override;
    void executeFFprobe(const ArgumentList &arguments, Completion completion) override;
    double getProgress() const override;
    void cancel() override;

    void ffmpegLogReceived(std::optional<int32_t> returnCode,
                           const std::optional<std::string> &message) override;
    void ffmpegStatisticsReceived(const FFmpegStatistics &statistics) override;

    int64_t inputFileDuration() const { return m_inputFileDuration; }
    const std::string &lastLoggedMessage() const { return m_lastLoggedMessage; }

private:
    FFmpegManager m_ffmpegManager;
    std::atomic<double> m_ffmpegProgress = 0;
    std::string m_lastLoggedMessage;
    int64_t m_inputFileDuration = 0;
};

} // namespace Tarnwick
