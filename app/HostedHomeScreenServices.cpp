#include "HostedHomeScreenServices.h"

#include "HostedAnalytics.h"
#include "RemoteConfigRetriever.h"
#include "TarnwickAnalyticsHelper.h"

namespace Tarnwick {

void HostedHomeScreenServices::logEvent(const QString &name, const QString &key,
                                        const QString &value)
{
    AnalyticsHelper::logEvent(name, key, value);
}

void HostedHomeScreenServices::logHostedEvent(const QString &name, const QVariantMap &parameters)
{
    TarnwickPlatform::HostedAnalytics::shared().logEvent(name, parameters);
}

QString HostedHomeScreenServices::durationBucket(double seconds)
{
    return AnalyticsHelper::durationBucket(seconds);
}

namespace {

TarnwickPlatform::RemoteConfigValue valueOf(RemoteConfigKey key)
{
    return RemoteConfigRetriever::shared().remoteConfig().configValue(
        RemoteConfigRetriever::keyText(key));
}

} // namespace

bool HostedHomeScreenServices::shouldShowDefaultRatingDialog()
{
    return valueOf(RemoteConfigKey::ShouldShowDefaultRatingDialog).boolValue();
}

double HostedHomeScreenServices::ratingDialogInterval()
{
    return valueOf(RemoteConfigKey::RatingDialogInterval).numberValue();
}

} // namespace Tarnwick
