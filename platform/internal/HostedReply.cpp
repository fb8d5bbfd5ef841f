#include "HostedReply.h"

#include <QNetworkReply>

namespace TarnwickPlatform {

int HostedReply::status(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool HostedReply::succeeded(QNetworkReply *reply)
{
    const int code = status(reply);
    return reply->error() == QNetworkReply::NoError && code >= 200 && code < 300;
}

} // namespace TarnwickPlatform
