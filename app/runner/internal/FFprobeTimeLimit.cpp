#include "FFprobeTimeLimit.h"

#include <QSettings>

namespace Tarnwick {

namespace {

const QString settingsKey = QStringLiteral("ffprobeTimeoutSeconds");
constexpr std::chrono::milliseconds defaultLimit = std::chrono::seconds(60);

} // namespace

std::chrono::milliseconds FFprobeTimeLimit::fromSettings()
{
    bool isNumber = false;
    const double seconds = QSettings().value(settingsKey).toDouble(&isNumber);
    if (!isNumber || !(seconds > 0)) {
        return defaultLimit;
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::duration<double>(seconds));
}

} // namespace Tarnwick
