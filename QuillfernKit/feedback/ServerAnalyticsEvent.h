#pragma once

#include <QString>

#include <variant>

namespace QuillfernKit {

// One usage event of a job, for the server's usage record: which record
// field it sets and to what.
struct ServerAnalyticsEvent
{
    enum class Kind {
        isPlayedAfterDenoise,
        isPlayedAfterSeparation,
        isDownloadedAfterDenoise,
        isDownloadedAfterSeparation,
        downloadedFormat,
    };

    Kind kind = Kind::isPlayedAfterDenoise;
    // A Bool for every kind but downloadedFormat, which carries a String.
    std::variant<bool, QString> value = false;

    static ServerAnalyticsEvent isPlayedAfterDenoise(bool played);
    static ServerAnalyticsEvent isPlayedAfterSeparation(bool played);
    static ServerAnalyticsEvent isDownloadedAfterDenoise(bool downloaded);
    static ServerAnalyticsEvent isDownloadedAfterSeparation(bool downloaded);
    static ServerAnalyticsEvent downloadedFormat(const QString &format);
};

} // namespace QuillfernKit
