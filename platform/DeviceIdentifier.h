#pragma once

#include <QString>

namespace TarnwickPlatform {

// This installation's own identifier: a random UUID made on first use and
// kept in the program's settings, so it names neither the machine nor the
// user. Written in upper case, 36 characters with the hyphens.
class DeviceIdentifier
{
public:
    static constexpr const char *settingsKey = "vendorIdentifier";

    // Makes and stores a new identifier when none usable is stored.
    static QString vendorIdentifier();
};

} // namespace TarnwickPlatform
