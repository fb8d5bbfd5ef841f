#pragma once

#include "FFmpegJob.h"

#include <QObject>
#include <QThread>

#include <map>

class QProcess;

namespace Tarnwick {

// Runs ffmpeg and ffprobe as child processes on a thread of its own: the
// argument list goes to the program unchanged (no shell), standard input is
// the null device, and every line of ffmpeg's standard error becomes one
// log message. Callbacks arrive on the runner's thread.
class FFmpegJobRunner : public QObject
{
    Q_OBJECT

public:
    static FFmpegJobRunner &shared();
    ~FFmpegJobRunner() override;

    // Returns at once; the job's callbacks come later.
    void start(const FFmpegJobPointer &job);

    // Stops every running job; each still ends through its completion.
    void cancelAll();

private:
    struct RunningJob
    {
        FFmpegJobPointer job;
        std::string partialLine;
    };

    FFmpegJobRunner();
    void launch(const FFmpegJobPointer &job);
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
