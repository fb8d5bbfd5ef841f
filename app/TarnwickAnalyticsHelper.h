#pragma once

#include <QString>

namespace Tarnwick {

// The program's door to the hosted analytics service.
class AnalyticsHelper
{
public:
    AnalyticsHelper() = delete;

    // Logs the event "<name>_PROD" with the one parameter key = value.
    static void logEvent(const QString &name, const QString &key, const QString &value);
    // The bucket text of a duration in seconds (0 or more): "[0-1s]" to
    // "[300s+]", lower bound included.
    static QString durationBucket(double seconds);
};

} // namespace Tarnwick
