#pragma once

#include "ServerAnalyticsEvent.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace QuillfernKit {

// A job's usage record as the processing server takes it. Every field starts
// absent, and an absent field is left out of the JSON object.
struct AnalyticsModel
{
    std::optional<bool> isPlayedAfterDenoise;
    std::optional<bool> isPlayedAfterSeparation;
    std::optional<bool> isPlayedFromHistory;
    std::optional<bool> isDownloadedAfterDenoise;
    std::optional<bool> isDownloadedAfterSeparation;
    std::optional<bool> isDownloadedFromHistory;
    std::optional<QString> downloadedFormat;
    std::optional<int> adjustedDenoiseLevel;
    std::optional<int> adjustedVolume;
    std::optional<int> loadingTime;
    std::optional<int> loadingProgress;

    // The record the events set, first to last: the last event of a kind wins.
    static AnalyticsModel from(const QList<ServerAnalyticsEvent> &events);
    void apply(const ServerAnalyticsEvent &event);

    QJsonObject toJson() const;
};

// The server's answer to a usage record; nothing reads it.
struct AnalyticsResponse
{
    std::optional<QString> message;

    static std::optional<AnalyticsResponse> fromJson(const QJsonValue &value, QString *error);
};

} // namespace QuillfernKit
