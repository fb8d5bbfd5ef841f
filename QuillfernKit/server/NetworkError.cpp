#include "NetworkError.h"

namespace QuillfernKit {

NetworkError NetworkError::transport(QNetworkReply::NetworkError code, const QString &description)
{
    return {Kind::Transport, 0, code, description};
}

NetworkError NetworkError::status(int httpStatus)
{
    return {Kind::Status, httpStatus, QNetworkReply::NoError,
            QStringLiteral("Response status code was unacceptable: %1.").arg(httpStatus)};
}

NetworkError NetworkError::decoding(const QString &reason)
{
    return {Kind::Decoding, 0, QNetworkReply::NoError,
            QStringLiteral("Response could not be decoded: %1.").arg(reason)};
}

NetworkError NetworkError::refusedAddress()
{
    return {Kind::RefusedAddress, 0, QNetworkReply::ProtocolUnknownError,
            QStringLiteral("Refused to send credentials without https to a remote server.")};
}

QString NetworkError::debugDescription() const
{
    static const char *const names[] = {"transport", "status", "decoding", "refusedAddress"};
    const int detail = kind == Kind::Status ? httpStatus : static_cast<int>(networkError);
    return QStringLiteral("NetworkError.%1(%2): %3")
        .arg(QLatin1String(names[static_cast<int>(kind)]))
        .arg(detail)
        .arg(localizedDescription);
}

ErrorType NetworkError::toErrorType() const
{
    switch (networkError) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return ErrorType(ErrorType::Case::noInternetConnection);
    case QNetworkReply::OperationCanceledError:
        return ErrorType(ErrorType::Case::canceledByUser);
    case QNetworkReply::TimeoutError:
        return ErrorType::noResponseFromServer(localizedDescription);
    default:
        return ErrorType::anyError(localizedDescription);
    }
}

} // namespace QuillfernKit
