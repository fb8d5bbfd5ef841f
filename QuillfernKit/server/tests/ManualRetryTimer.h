#pragma once

#include "RetryTimer.h"

#include <QList>

#include <chrono>

namespace TarnwickTest {

// A retry timer on a clock of its own: each scheduled delay passes at once
// (the work runs on the next turn of the event loop) and moves the clock on.
class ManualRetryTimer : public QuillfernKit::RetryTimer
{
public:
    void schedule(std::chrono::milliseconds delay, QObject *context,
                  std::function<void()> work) override;

    // The delays asked for, and the clock's time when each work ran.
    const QList<std::chrono::milliseconds> &delays() const { return m_delays; }
    const QList<std::chrono::milliseconds> &runTimes() const { return m_runTimes; }

private:
    std::chrono::milliseconds m_now{0};
    QList<std::chrono::milliseconds> m_delays;
    QList<std::chrono::milliseconds> m_runTimes;
};

} // namespace TarnwickTest
