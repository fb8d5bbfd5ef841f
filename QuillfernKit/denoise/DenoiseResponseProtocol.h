#pragma once

#include "AnalyticsHelper.h"
#include "ErrorType.h"
#include "ProcessState.h"

#include <QString>

#include <optional>

namespace QuillfernKit {

// What a noise-reduction job tells its owner, on the main thread.
class DenoiseResponseProtocol
{
public:
    virtual ~DenoiseResponseProtocol() = default;

    virtual void onStateChange(const ProcessState &state) = 0;
    // The whole job's percentage, 0 to 100 (a merge's own while it runs).
    virtual void onProgress(double progress) = 0;
    virtual void onFailed(const ProcessState &state, const ErrorType &error) = 0;
    // The absolute path of the denoised audio file.
    virtual void onComplete(const QString &outputFilePath) = 0;
    virtual void logAnalytics(const QString &event, const QString &key, const QString &value) = 0;
    // A working step started (no duration) or ended.
    virtual void logDenoiseStep(const ProcessState &processState, AnalyticsHelper::State status,
                                std::optional<double> duration, bool isRetry) = 0;
};

} // namespace QuillfernKit
