#pragma once

#include "ErrorType.h"

#include <QNetworkReply>
#include <QString>

namespace QuillfernKit {

// Why a request failed. localizedDescription never holds a header value,
// a token or a request body.
struct NetworkError
{
    enum class Kind {
        Transport,      // no reply: connection, time-out, TLS, cancellation
        Status,         // a status outside 200 to 299 (the body is not decoded)
        Decoding,       // the body is not the expected record
        RefusedAddress, // credentials would travel over an unprotected connection
    };

    Kind kind = Kind::Transport;
    int httpStatus = 0;
    QNetworkReply::NetworkError networkError = QNetworkReply::NoError;
    QString localizedDescription;

    static NetworkError transport(QNetworkReply::NetworkError code, const QString &description);
    static NetworkError status(int httpStatus);
    static NetworkError decoding(const QString &reason);
    static NetworkError refusedAddress();

    // The developer's form, e.g. "NetworkError.status(401): Response status ...".
    QString debugDescription() const;
    bool isCancellation() const { return networkError == QNetworkReply::OperationCanceledError; }
    // The catalogue entry a job reports for this failure.
    ErrorType toErrorType() const;
};

} // namespace QuillfernKit
