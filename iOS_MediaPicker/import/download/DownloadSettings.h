#pragma once

#include <QUrl>

namespace iOS_MediaPicker {

// Where the download's reachability probe goes and how long a transfer may
// stay silent: the environment first (TARNWICK_PROBE_URL,
// TARNWICK_IDLE_TIMEOUT_SECONDS), else the "Network" group of the program's
// settings (probeURL, idleTimeoutSeconds), else the defaults. Read at each
// download.
class DownloadSettings
{
public:
    static constexpr const char *probeURLVariable = "TARNWICK_PROBE_URL";
    static constexpr const char *idleTimeoutVariable = "TARNWICK_IDLE_TIMEOUT_SECONDS";
    static constexpr const char *probeURLKey = "Network/probeURL";
    static constexpr const char *idleTimeoutKey = "Network/idleTimeoutSeconds";
    static constexpr int defaultIdleTimeoutSeconds = 120;
    // How long the probe may take before the network counts as down.
    static constexpr int probeDeadlineMs = 10000;

    static QUrl probeURL();
    static int idleTimeoutMs();

private:
    static QString lookUp(const char *variable, const char *key);
};

} // namespace iOS_MediaPicker
