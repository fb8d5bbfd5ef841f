#pragma once

#include "RetryTimer.h"

namespace QuillfernKit {

// RetryTimer over QTimer::singleShot.
class QtRetryTimer : public RetryTimer
{
public:
    void schedule(std::chrono::milliseconds delay, QObject *context,
                  std::function<void()> work) override;
};

} // namespace QuillfernKit
