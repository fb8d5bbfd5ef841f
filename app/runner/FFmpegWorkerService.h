#pragma once

#include "FFmpegManager.h"
#include "FFmpegManagerDelegate.h"
#include "FFmpegWorkerProtocol.h"

#include <QObject>

#include <cstdint>
#include <string>

namespace Tarnwick {

// The program's FFmpeg runner: asynchronous ffmpeg runs completing on the
// main thread, blocking ffprobe runs completing on the caller's thread, and
// the running job's progress read from ffmpeg's log.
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
    double m_ffmpegProgress = 0;
    std::string m_lastLoggedMessage;
    int64_t m_inputFileDuration = 0;
};

} // namespace Tarnwick
