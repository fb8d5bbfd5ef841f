#pragma once

#include "AnalyticsHelper.h"
#include "ErrorType.h"
#include "ProcessState.h"

#include <QString>

#include <optional>

namespace QuillfernKit {

// What the online denoise manager tells the screen about its job.
class DenoiseManagerDelegate
{
public:
    virtual ~DenoiseManagerDelegate() = default;

    // Percent 0 to 100.
    virtual void onProgress(float progress) = 0;
    virtual void onStateChange(const ProcessState &state) = 0;
    virtual void onDenoiseFailed(const ErrorType &error) = 0;
    // The absolute path of the denoised audio file.
    virtual void onDenoiseCompleted(const QString &outputPath) = 0;
    virtual void logDenoiseStep(const ProcessState &processState, AnalyticsHelper::State status,
                                std::optional<double> duration, bool isRetry) = 0;
};

} // namespace QuillfernKit
