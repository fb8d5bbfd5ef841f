#pragma once

#include "AnalyticsHelper.h"
#include "ErrorType.h"
#include "QuillfernProcessState.h"

#include <QString>

#include <optional>

namespace QuillfernKit {

// Listener of a separation job. Every call comes on the main thread.
class QuillfernProtocol
{
public:
    virtual ~QuillfernProtocol() = default;

    // After every published step change.
    virtual void onStateChange(const QuillfernProcessState &state) = 0;
    // Weighted job progress in percent; during a merge the runner's own percentage.
    virtual void onProgress(double progress) = 0;
    // A step failed or the job was cancelled.
    virtual void onFailed(const QuillfernProcessState &state, const ErrorType &error) = 0;
    // Both stems are on disk (absolute paths).
    virtual void onComplete(const QString &vocalOutputFilePath,
                            const QString &musicOutputFilePath) = 0;
    virtual void logAnalytics(const QString &event, const QString &key, const QString &value) = 0;
    // A step starts (no duration) or ends (its duration in seconds, when known).
    virtual void logTWKProcessAnalytics(const QuillfernProcessState &state,
                                        AnalyticsHelper::State status,
                                        std::optional<double> duration, bool isRetry) = 0;
};

} // namespace QuillfernKit
