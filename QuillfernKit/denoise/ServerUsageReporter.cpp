#include "ServerUsageReporter.h"

namespace QuillfernKit {

void ServerUsageReporter::sendPlayedAfterDenoise(std::optional<qint64> processID)
{
    m_analyticsManager.sendAnalytics(ServerAnalyticsEvent::isPlayedAfterDenoise(true), processID);
}

} // namespace QuillfernKit
