#include "UploadErrorDecoder.h"

#include "HttpReasonPhrase.h"
#include "UploadErrorModel.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace QuillfernKit {

ErrorType UploadErrorDecoder::decodeUploadError(const QByteArray &body, int status,
                                                const QString &clientError)
{
    if (body.isEmpty()) {
        return ErrorType(ErrorType::Case::dataNotFound);
    }
    if (status == 400) {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
        QString reason = parseError.errorString();
        if (parseError.error == QJsonParseError::NoError) {
            const QJsonValue root =
                document.isObject() ? QJsonValue(document.object()) : QJsonValue(QJsonValue::Null);
            if (const auto model = UploadErrorModel::fromJson(root, &reason)) {
                return ErrorType::anyError(model->message);
            }
        }
        return ErrorType::anyError(QStringLiteral("The error reply could not be read: ") + reason);
    }
    return ErrorType::anyError(clientError.isEmpty() ? HttpReasonPhrase::of(status) : clientError);
}

} // namespace QuillfernKit
