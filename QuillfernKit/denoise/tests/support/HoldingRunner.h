#pragma once

#include "FFmpegWorkerService.h"

#include <string>
#include <vector>

namespace DenoiseTest {

// The real runner, except that ffmpeg runs can be held (they then end only
// through cancel(), failed) or made to fail with a given log: every run, or
// only the runs that write a file (a read to the null device still runs).
class HoldingRunner : public QuillfernKit::FFmpegWorkerProtocol
{
public:
    enum class Mode { Run, Hold, HoldWrites, Fail, FailWrites };

    void setMode(Mode mode, std::string failureLog = {});
    int heldRuns() const { return static_cast<int>(m_held.size()); }
    int cancels() const { return m_cancels; }
    const std::vector<ArgumentList> &runs() const { return m_runs; }

    void executeFFmpeg(const ArgumentList &arguments, Completion completion) override;
    void executeFFprobe(const ArgumentList &arguments, Completion completion) override;
    double getProgress() const override { return m_real.getProgress(); }
    void cancel() override;

private:
    Tarnwick::FFmpegWorkerService m_real;
    Mode m_mode = Mode::Run;
    std::string m_failureLog;
    std::vector<Completion> m_held;
    std::vector<ArgumentList> m_runs;
    int m_cancels = 0;
};

} // namespace DenoiseTest
