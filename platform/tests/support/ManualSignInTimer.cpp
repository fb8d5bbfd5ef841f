#include "ManualSignInTimer.h"

#include <utility>

namespace TarnwickPlatformTest {

void ManualSignInTimer::start(std::chrono::milliseconds duration, std::function<void()> expired)
{
    m_duration = duration;
    m_elapsed = std::chrono::milliseconds(0);
    m_expired = std::move(expired);
}

void ManualSignInTimer::stop()
{
    m_expired = nullptr;
}

void ManualSignInTimer::advance(std::chrono::milliseconds time)
{
    m_elapsed += time;
    if (m_expired && m_elapsed >= m_duration) {
        auto expired = std::exchange(m_expired, nullptr);
        expired();
    }
}

} // namespace TarnwickPlatformTest
