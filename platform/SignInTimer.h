#pragma once

#include <chrono>
#include <functional>

namespace TarnwickPlatform {

// The one-shot timer that bounds a browser sign-in. Replaceable so tests can
// let five minutes pass at once.
class SignInTimer
{
public:
    virtual ~SignInTimer() = default;

    // Arms the timer; a second start replaces the first.
    virtual void start(std::chrono::milliseconds duration, std::function<void()> expired) = 0;
    virtual void stop() = 0;
};

} // namespace TarnwickPlatform
