#include "QtSignInTimer.h"

namespace TarnwickPlatform {

QtSignInTimer::QtSignInTimer()
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        auto expired = std::move(m_expired);
        m_expired = nullptr;
        if (expired) {
            expired();
        }
    });
}

void QtSignInTimer::start(std::chrono::milliseconds duration, std::function<void()> expired)
{
    m_expired = std::move(expired);
    m_timer.start(duration);
}

void QtSignInTimer::stop()
{
    m_timer.stop();
    m_expired = nullptr;
}

} // namespace TarnwickPlatform
