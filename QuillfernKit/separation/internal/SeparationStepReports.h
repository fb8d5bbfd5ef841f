#pragma once

#include "QuillfernProcessState.h"

#include <functional>
#include <optional>

namespace QuillfernKit {

// What a separation step reports to its job while it runs.
struct SeparationStepReports
{
    // Percent 0 to 100 of the step in progress.
    std::function<void(double percentage)> progressed;
    // The step failed; a retry resumes at resumeAt, by default at the step.
    std::function<void(const QuillfernProcessState &state, const ErrorType &error,
                       const std::optional<QuillfernProcessState> &resumeAt)>
        failed;
};

} // namespace QuillfernKit
