#include "RemoteConfigRetriever.h"

#include "PropertyListReader.h"

#include <QFile>

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace Tarnwick {

namespace {

using TarnwickPlatform::RemoteConfigError;
using TarnwickPlatform::RemoteConfigFetchStatus;
using TarnwickPlatform::RemoteConfigUpdate;

constexpr std::array keys{RemoteConfigKey::ShouldShowDefaultRatingDialog,
                          RemoteConfigKey::RatingDialogInterval};

QVariant builtInDefault(RemoteConfigKey key)
{
    switch (key) {
    case RemoteConfigKey::ShouldShowDefaultRatingDialog:
        return true;
    case RemoteConfigKey::RatingDialogInterval:
        return 0;
    }
    return {};
}

void activate(TarnwickPlatform::RemoteConfigClient &client)
{
    client.activate([](bool, const std::optional<RemoteConfigError> &) {});
}

} // namespace

QString RemoteConfigRetriever::keyText(RemoteConfigKey key)
{
    switch (key) {
    case RemoteConfigKey::ShouldShowDefaultRatingDialog:
        return QStringLiteral("iOS_should_show_default_rating_dialog");
    case RemoteConfigKey::RatingDialogInterval:
        return QStringLiteral("iOS_rating_dialog_interval");
    }
    return {};
}

RemoteConfigRetriever &RemoteConfigRetriever::shared()
{
    static RemoteConfigRetriever instance(TarnwickPlatform::RemoteConfigClient::shared(),
                                          loadDefaultsPlist());
    return instance;
}

RemoteConfigRetriever::RemoteConfigRetriever(TarnwickPlatform::RemoteConfigClient &client,
                                             QVariantMap defaultsFile)
    : m_remoteConfig(client), m_defaultsFile(std::move(defaultsFile))
{
    m_remoteConfig.setMinimumFetchInterval(minimumFetchInterval);
    setDefaultValues();
    m_remoteConfig.addOnConfigUpdateListener([this](const std::optional<RemoteConfigUpdate> &update,
                                                    const std::optional<RemoteConfigError> &error) {
        handleConfigUpdate(update, error);
    });
}

void RemoteConfigRetriever::setDefaultValues()
{
    QVariantMap defaults;
    for (const RemoteConfigKey key : keys) {
        const QString text = keyText(key);
        const QVariant fromFile = m_defaultsFile.value(text);
        defaults.insert(text, fromFile.isValid() ? fromFile : builtInDefault(key));
    }
    m_remoteConfig.setDefaults(defaults);
}

QVariantMap RemoteConfigRetriever::loadDefaultsPlist(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return PropertyListReader::readDictionary(file.readAll());
}

void RemoteConfigRetriever::activateAfterFetch(RemoteConfigFetchStatus status,
                                               const std::optional<RemoteConfigError> &)
{
    if (status == RemoteConfigFetchStatus::Success) {
        activate(m_remoteConfig);
    }
}

void RemoteConfigRetriever::handleConfigUpdate(const std::optional<RemoteConfigUpdate> &update,
                                               const std::optional<RemoteConfigError> &error)
{
    if (!error && update) {
        activate(m_remoteConfig);
    }
}

RatingDialogConfig RemoteConfigRetriever::ratingDialogConfig() const
{
    const bool shouldShow =
        m_remoteConfig.configValue(keyText(RemoteConfigKey::ShouldShowDefaultRatingDialog))
            .boolValue();
    const double interval =
        m_remoteConfig.configValue(keyText(RemoteConfigKey::RatingDialogInterval)).numberValue();
    return {shouldShow, ratingDialogInterval(interval)};
}

int RemoteConfigRetriever::ratingDialogInterval(double number)
{
    if (std::isnan(number)) {
        number = 0;
    }
    const double clamped = std::clamp(number, double(std::numeric_limits<int>::min()),
                                      double(std::numeric_limits<int>::max()));
    return std::max(1, static_cast<int>(clamped));
}

} // namespace Tarnwick
