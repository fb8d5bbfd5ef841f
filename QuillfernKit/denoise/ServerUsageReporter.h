#pragma once

#include "AnalyticsManager.h"
#include "DenoiseUsageReporter.h"

namespace QuillfernKit {

// The denoise job's usage record, sent to the processing server by the
// feedback side's analytics manager: {"is_played_after_denoise": true} to
// the job's analytics address; nothing without a job id or a token.
class ServerUsageReporter : public DenoiseUsageReporter
{
public:
    void sendPlayedAfterDenoise(std::optional<qint64> processID) override;

private:
    AnalyticsManager m_analyticsManager;
};

} // namespace QuillfernKit
