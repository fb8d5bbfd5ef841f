#pragma once

#include <QtGlobal>

#include <optional>

namespace QuillfernKit {

// Where the manager sends the one usage record of a denoise job (the
// result was played after the denoise) to the processing server. The
// server's analytics client adopts it; with no job id nothing is sent.
class DenoiseUsageReporter
{
public:
    virtual ~DenoiseUsageReporter() = default;
    virtual void sendPlayedAfterDenoise(std::optional<qint64> processID) = 0;
};

} // namespace QuillfernKit
