#pragma once

#include <QString>

namespace TarnwickPlatform {

// Reads one sign-in setting: the environment variable when set, else the
// key in the program's "sign-in" settings file, else the fallback.
class PlatformSettings
{
public:
    static QString lookUp(const char *variable, const char *key, const QString &fallback = {});
};

} // namespace TarnwickPlatform
