#pragma once

#include "RemoteConfigClient.h"

#include <QString>
#include <QVariantMap>

#include <chrono>
#include <optional>

namespace Tarnwick {

// The keys of the rating prompt's remote settings.
enum class RemoteConfigKey { ShouldShowDefaultRatingDialog, RatingDialogInterval };

// Whether a result screen may offer the rating dialog, and every how many
// finished jobs (at least 1).
struct RatingDialogConfig
{
    bool shouldShow = true;
    int interval = 1;
};

// Holds the program's remote-configuration client: sets it up once (fetch
// interval, defaults from RemoteConfigDefaults.plist over the built-in ones,
// a listener that activates pushed updates) and activates a successful
// fetch. Nothing here reports or prints a failure: the values in use stay.
class RemoteConfigRetriever
{
public:
    static constexpr std::chrono::seconds minimumFetchInterval{3600};
    static constexpr const char *defaultsResource = ":/Tarnwick/RemoteConfigDefaults.plist";

    static QString keyText(RemoteConfigKey key);

    // Made on first use with the shared client and the bundled defaults
    // file (read once), and kept for the life of the process.
    static RemoteConfigRetriever &shared();

    // defaultsFile: the defaults file's dictionary (see loadDefaultsPlist).
    RemoteConfigRetriever(TarnwickPlatform::RemoteConfigClient &client, QVariantMap defaultsFile);

    TarnwickPlatform::RemoteConfigClient &remoteConfig() const { return m_remoteConfig; }

    // Hands the client the defaults: the file's value of each key when it
    // has one, else the built-in true and 0.
    void setDefaultValues();
    // The property list's root dictionary; empty when the file is missing,
    // unreadable, not a property list or its root is not a dictionary.
    static QVariantMap
    loadDefaultsPlist(const QString &path = QString::fromLatin1(defaultsResource));

    // The completion of the launch fetch: activates what a successful one got.
    void activateAfterFetch(TarnwickPlatform::RemoteConfigFetchStatus status,
                            const std::optional<TarnwickPlatform::RemoteConfigError> &error);
    // The listener for pushed changes: activates an update, ignores an error.
    void handleConfigUpdate(const std::optional<TarnwickPlatform::RemoteConfigUpdate> &update,
                            const std::optional<TarnwickPlatform::RemoteConfigError> &error);

    // The two rating settings as readers use them.
    RatingDialogConfig ratingDialogConfig() const;
    // The interval as an integer of at least 1: not a number counts as 0, and
    // a value beyond int's range is clamped before the conversion.
    static int ratingDialogInterval(double number);

private:
    TarnwickPlatform::RemoteConfigClient &m_remoteConfig;
    QVariantMap m_defaultsFile;
};

} // namespace Tarnwick
