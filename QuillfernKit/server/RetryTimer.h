#pragma once

#include <chrono>
#include <functional>

class QObject;

namespace QuillfernKit {

// Runs work once after a delay on the main thread, unless context is
// destroyed first. Replaceable so tests can let the retry delays pass at once.
class RetryTimer
{
public:
    virtual ~RetryTimer() = default;
    virtual void schedule(std::chrono::milliseconds delay, QObject *context,
                          std::function<void()> work) = 0;
};

} // namespace QuillfernKit
