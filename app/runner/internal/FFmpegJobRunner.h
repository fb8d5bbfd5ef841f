#pragma once

#include "FFmpegJob.h"

#include <QObject>
#include <QProcess>
#include <QThread>

#include <map>

namespace Tarnwick {

// Runs ffmpeg and ffprobe as child processes on a thread of its own: the
// argument list goes to the program unchanged (no shell), standard input is
// the null device, and every line of ffmpeg's standard error becomes one
// log message. A job with a time limit is stopped once it is past it.
// Callbacks arrive on the runner's thread.
class FFmpegJobRunner : public QObject
{
    Q_OBJECT

public:
    static FFmpegJobRunner &shared();
    ~FFmpegJobRunner() override;

    // Returns at once; the job's callbacks come later.
    void start(const FFmpegJobPointer &job);

    // Stops the job, running or yet to start; it still ends through its
    // completion. May be called from any thread.
    void cancel(const FFmpegJobPointer &job);

private:
    struct RunningJob
    {
        FFmpegJobPointer job;
        std::string partialLine;
    };

    FFmpegJobRunner();
    // Stops every running job, when the program quits.
    void cancelAll();
    void launch(const FFmpegJobPointer &job);
    void stop(QProcess *process, FFmpegJob &job);
    void stopAtTimeLimit(QProcess *process);
    void finished(QProcess *process, int exitCode, QProcess::ExitStatus status);
    void readStandardError(QProcess *process);
    void readStandardOutput(QProcess *process);
    void deliverLines(RunningJob &running, bool flush);
    void complete(QProcess *process, int32_t returnCode);
    void failToStart(QProcess *process);
    void stopAll();

    QThread m_thread;
    QObject *m_worker = nullptr;
    std::map<QProcess *, RunningJob> m_running; // touched on the runner's thread only
};

} // namespace Tarnwick
