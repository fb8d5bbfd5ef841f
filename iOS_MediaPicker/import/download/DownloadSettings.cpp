#include "DownloadSettings.h"

#include <QSettings>

namespace iOS_MediaPicker {

QUrl DownloadSettings::probeURL()
{
    const QString configured = lookUp(probeURLVariable, probeURLKey);
    return QUrl(configured.isEmpty() ? QStringLiteral("https://www.wikipedia.org/") : configured,
                QUrl::StrictMode);
}

int DownloadSettings::idleTimeoutMs()
{
    bool ok = false;
    const double seconds = lookUp(idleTimeoutVariable, idleTimeoutKey).toDouble(&ok);
    const bool usable = ok && seconds > 0 && seconds < 86400;
    return static_cast<int>((usable ? seconds : defaultIdleTimeoutSeconds) * 1000);
}

QString DownloadSettings::lookUp(const char *variable, const char *key)
{
    const QString fromEnvironment = qEnvironmentVariable(variable);
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    return QSettings().value(QString::fromLatin1(key)).toString();
}

} // namespace iOS_MediaPicker
