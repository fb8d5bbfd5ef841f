#pragma once

#include "AnalyticsHelper.h"
#include "ProcessState.h"
#include "QuillfernProcessState.h"

#include <QString>

#include <optional>
#include <utility>

namespace QuillfernKit {

// What the two result screens ask of the program: the way back home, the
// profile, the rating prompt's switches and their analytics reports. Held
// weakly by the screens; called on the main thread.
class ComparisonScreenDelegate
{
public:
    virtual ~ComparisonScreenDelegate() = default;

    // Dismisses the result screen and shows the home screen.
    virtual void backToHome() = 0;
    virtual void showProfile() = 0;
    // Whether to ask for a rating, and every how many finished jobs (at least 1).
    virtual std::pair<bool, int> ratingDialogConfig() = 0;
    // One analytics event with one parameter.
    virtual void logAnalytics(const QString &event, const QString &key, const QString &value) = 0;
    // One step of a separation job; the duration is in seconds.
    virtual void logTWKProcessAnalytics(const QuillfernProcessState &state,
                                        AnalyticsHelper::State status,
                                        std::optional<double> duration, bool isRetry) = 0;
    // One step of a noise-reduction job; the duration is in seconds.
    virtual void logDenoiseStep(const ProcessState &processState, AnalyticsHelper::State status,
                                std::optional<double> duration, bool isRetry) = 0;
};

} // namespace QuillfernKit
