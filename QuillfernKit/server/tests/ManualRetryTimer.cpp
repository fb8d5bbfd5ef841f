#include "ManualRetryTimer.h"

#include <QPointer>
#include <QTimer>

namespace TarnwickTest {

void ManualRetryTimer::schedule(std::chrono::milliseconds delay, QObject *context,
                                std::function<void()> work)
{
    m_delays.append(delay);
    QTimer::singleShot(0, context, [this, delay, work = std::move(work)] {
        m_now += delay;
        m_runTimes.append(m_now);
        work();
    });
}

} // namespace TarnwickTest
