#pragma once

class QNetworkReply;

namespace TarnwickPlatform {

// What the hosted services' clients read of a finished reply.
class HostedReply
{
public:
    // The HTTP status, 0 when none came.
    static int status(QNetworkReply *reply);
    // No network error and a 2xx status.
    static bool succeeded(QNetworkReply *reply);
};

} // namespace TarnwickPlatform
