#include "DenoiseReply.h"

#include "TokenRequest.h"

#include <QNetworkReply>

namespace QuillfernKit {

DenoiseReply DenoiseReply::of(QNetworkReply *reply)
{
    DenoiseReply result;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        result.status = status.toInt();
    }
    result.body = reply->readAll();
    result.transferFailed = reply->error() != QNetworkReply::NoError;
    result.clientError = reply->errorString();
    result.description = TokenRequest::replyDescription(reply);
    return result;
}

} // namespace QuillfernKit
