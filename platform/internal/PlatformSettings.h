#pragma once

#include <QString>

class QSettings;

namespace TarnwickPlatform {

// Reads one setting: the environment variable when set, else the key in the
// given settings file (by default the program's "sign-in" one), else the
// fallback.
class PlatformSettings
{
public:
    static QString lookUp(const char *variable, const char *key, const QString &fallback = {});
    static QString lookUp(const QSettings &file, const char *variable, const char *key,
                          const QString &fallback = {});
};

} // namespace TarnwickPlatform
