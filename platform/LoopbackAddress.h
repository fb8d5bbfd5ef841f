#pragma once

#include <QUrl>

namespace TarnwickPlatform {

// Whether an address may carry sign-in values: https, or plain http to a
// loopback host of this machine.
class LoopbackAddress
{
public:
    static bool isLoopbackHost(const QUrl &url);
    static bool isSecureOrLoopback(const QUrl &url);
};

} // namespace TarnwickPlatform
