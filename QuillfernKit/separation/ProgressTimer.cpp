#include "ProgressTimer.h"

namespace QuillfernKit {

ProgressTimer::ProgressTimer(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(200);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_tick) {
            m_tick();
        }
    });
}

void ProgressTimer::start(std::function<void()> tick)
{
    m_tick = std::move(tick);
    m_timer.start();
}

void ProgressTimer::stop()
{
    m_timer.stop();
    m_tick = nullptr;
}

} // namespace QuillfernKit
