#include "AnalyticsModel.h"

#include "JsonReader.h"

namespace QuillfernKit {

namespace {

template <class T>
void insertIfPresent(QJsonObject &object, const char *key, const std::optional<T> &value)
{
    if (value) {
        object.insert(QLatin1String(key), *value);
    }
}

} // namespace

AnalyticsModel AnalyticsModel::from(const QList<ServerAnalyticsEvent> &events)
{
    AnalyticsModel model;
    for (const ServerAnalyticsEvent &event : events) {
        model.apply(event);
    }
    return model;
}

void AnalyticsModel::apply(const ServerAnalyticsEvent &event)
{
    using Kind = ServerAnalyticsEvent::Kind;
    if (event.kind == Kind::downloadedFormat) {
        downloadedFormat = std::get<QString>(event.value);
        return;
    }
    const bool flag = std::get<bool>(event.value);
    switch (event.kind) {
    case Kind::isPlayedAfterDenoise:
        isPlayedAfterDenoise = flag;
        break;
    case Kind::isPlayedAfterSeparation:
        isPlayedAfterSeparation = flag;
        break;
    case Kind::isDownloadedAfterDenoise:
        isDownloadedAfterDenoise = flag;
        break;
    case Kind::isDownloadedAfterSeparation:
        isDownloadedAfterSeparation = flag;
        break;
    case Kind::downloadedFormat:
        break;
    }
}

QJsonObject AnalyticsModel::toJson() const
{
    QJsonObject object;
    insertIfPresent(object, "is_played_after_denoise", isPlayedAfterDenoise);
    insertIfPresent(object, "is_played_after_separation", isPlayedAfterSeparation);
    insertIfPresent(object, "is_played_from_history", isPlayedFromHistory);
    insertIfPresent(object, "is_downloaded_after_denoise", isDownloadedAfterDenoise);
    insertIfPresent(object, "is_downloaded_after_separation", isDownloadedAfterSeparation);
    insertIfPresent(object, "is_downloaded_from_history", isDownloadedFromHistory);
    insertIfPresent(object, "downloaded_format", downloadedFormat);
    insertIfPresent(object, "adjusted_denoise_level", adjustedDenoiseLevel);
    insertIfPresent(object, "adjusted_volume", adjustedVolume);
    insertIfPresent(object, "loading_time", loadingTime);
    insertIfPresent(object, "loading_progress", loadingProgress);
    return object;
}

std::optional<AnalyticsResponse> AnalyticsResponse::fromJson(const QJsonValue &value,
                                                             QString *error)
{
    JsonReader reader(value);
    AnalyticsResponse response{reader.optionalString(QStringLiteral("message"))};
    if (!reader.finish(error)) {
        return std::nullopt;
    }
    return response;
}

} // namespace QuillfernKit
