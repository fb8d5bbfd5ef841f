#pragma once

#include "ErrorType.h"

#include <QByteArray>
#include <QString>

namespace QuillfernKit {

// The error of an upload the server refused.
class UploadErrorDecoder
{
public:
    // No body: dataNotFound. Status 400: the server's "message", or why the
    // body did not decode. Any other status: clientError when the request
    // failed in transfer, else the status's reason phrase.
    static ErrorType decodeUploadError(const QByteArray &body, int status,
                                       const QString &clientError);
};

} // namespace QuillfernKit
