#include "HoldingRunner.h"

#include <QTimer>

namespace DenoiseTest {

void HoldingRunner::setMode(Mode mode, std::string failureLog)
{
    m_mode = mode;
    m_failureLog = std::move(failureLog);
}

void HoldingRunner::executeFFmpeg(const ArgumentList &arguments, Completion completion)
{
    m_runs.push_back(arguments);
    const bool writes = arguments.empty() || arguments.back() != "/dev/null";
    Mode mode = m_mode;
    if (m_mode == Mode::FailWrites || m_mode == Mode::HoldWrites) {
        mode = !writes ? Mode::Run : m_mode == Mode::FailWrites ? Mode::Fail : Mode::Hold;
    }
    switch (mode) {
    case Mode::Run:
        m_real.executeFFmpeg(arguments, std::move(completion));
        break;
    case Mode::Hold:
    case Mode::HoldWrites:
        m_held.push_back(std::move(completion));
        break;
    case Mode::Fail:
    case Mode::FailWrites:
        QTimer::singleShot(0, [completion = std::move(completion), log = m_failureLog] {
            completion(false, log);
        });
        break;
    }
}

void HoldingRunner::executeFFprobe(const ArgumentList &arguments, Completion completion)
{
    m_real.executeFFprobe(arguments, std::move(completion));
}

void HoldingRunner::cancel()
{
    ++m_cancels;
    m_real.cancel();
    std::vector<Completion> held = std::move(m_held);
    m_held.clear();
    for (Completion &completion : held) {
        QTimer::singleShot(
            0, [completion] { completion(false, "Exiting normally, received signal 15."); });
    }
}

} // namespace DenoiseTest
