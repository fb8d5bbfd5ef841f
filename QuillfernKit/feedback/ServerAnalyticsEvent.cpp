#include "ServerAnalyticsEvent.h"

namespace QuillfernKit {

ServerAnalyticsEvent ServerAnalyticsEvent::isPlayedAfterDenoise(bool played)
{
    return {Kind::isPlayedAfterDenoise, played};
}

ServerAnalyticsEvent ServerAnalyticsEvent::isPlayedAfterSeparation(bool played)
{
    return {Kind::isPlayedAfterSeparation, played};
}

ServerAnalyticsEvent ServerAnalyticsEvent::isDownloadedAfterDenoise(bool downloaded)
{
    return {Kind::isDownloadedAfterDenoise, downloaded};
}

ServerAnalyticsEvent ServerAnalyticsEvent::isDownloadedAfterSeparation(bool downloaded)
{
    return {Kind::isDownloadedAfterSeparation, downloaded};
}

ServerAnalyticsEvent ServerAnalyticsEvent::downloadedFormat(const QString &format)
{
    return {Kind::downloadedFormat, format};
}

} // namespace QuillfernKit
