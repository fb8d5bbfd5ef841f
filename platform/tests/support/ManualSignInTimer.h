#pragma once

#include "SignInTimer.h"

namespace TarnwickPlatformTest {

// A sign-in timer driven by the test: time passes only through advance().
class ManualSignInTimer : public TarnwickPlatform::SignInTimer
{
public:
    void start(std::chrono::milliseconds duration, std::function<void()> expired) override;
    void stop() override;

    // Lets the time pass; fires the timer once its duration is reached.
    void advance(std::chrono::milliseconds time);
    bool isRunning() const { return static_cast<bool>(m_expired); }
    std::chrono::milliseconds duration() const { return m_duration; }

private:
    std::chrono::milliseconds m_duration{0};
    std::chrono::milliseconds m_elapsed{0};
    std::function<void()> m_expired;
};

} // namespace TarnwickPlatformTest
