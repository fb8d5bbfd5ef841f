#pragma once

#include <QUrl>

namespace TarnwickPlatform {

// Whether a server can be reached before a job is begun. Tests put a fake
// in place of the system's answer.
class NetworkReachability
{
public:
    virtual ~NetworkReachability() = default;
    virtual bool isReachable(const QUrl &server) = 0;
};

} // namespace TarnwickPlatform
