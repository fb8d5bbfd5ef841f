#pragma once

#include "SignInTimer.h"

#include <QTimer>

namespace TarnwickPlatform {

// SignInTimer over a single-shot QTimer of the calling thread.
class QtSignInTimer : public SignInTimer
{
public:
    QtSignInTimer();

    void start(std::chrono::milliseconds duration, std::function<void()> expired) override;
    void stop() override;

private:
    QTimer m_timer;
    std::function<void()> m_expired;
};

} // namespace TarnwickPlatform
