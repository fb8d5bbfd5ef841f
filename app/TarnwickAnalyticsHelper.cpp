#include "TarnwickAnalyticsHelper.h"

#include "HostedAnalytics.h"

#include <array>
#include <utility>

namespace Tarnwick {

void AnalyticsHelper::logEvent(const QString &name, const QString &key, const QString &value)
{
    TarnwickPlatform::HostedAnalytics::shared().logEvent(name + QStringLiteral("_PROD"),
                                                         {{key, value}});
}

QString AnalyticsHelper::durationBucket(double seconds)
{
    // Each bucket's upper bound, excluded, and its text.
    static const std::array<std::pair<double, const char *>, 9> buckets{{{1, "[0-1s]"},
                                                                         {5, "[1-5s]"},
                                                                         {10, "[5-10s]"},
                                                                         {20, "[10-20s]"},
                                                                         {30, "[20-30s]"},
                                                                         {60, "[30-60s]"},
                                                                         {120, "[60-120s]"},
                                                                         {180, "[120-180s]"},
                                                                         {300, "[180-300s]"}}};
    for (const auto &[upper, text] : buckets) {
        if (seconds < upper) {
            return QString::fromLatin1(text);
        }
    }
    return QStringLiteral("[300s+]");
}

} // namespace Tarnwick
