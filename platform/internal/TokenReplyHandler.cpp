#include "TokenReplyHandler.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

namespace TarnwickPlatform {

TokenReplyHandler::TokenReplyHandler(QObject *parent)
    : QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, 0, parent)
{
}

void TokenReplyHandler::networkReplyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    const QByteArray body = reply->readAll();
    const QJsonObject tokens = QJsonDocument::fromJson(body).object();
    if (reply->error() != QNetworkReply::NoError) {
        const QString error = tokens.value(QLatin1String("error")).toString();
        Q_EMIT tokenRequestFailed(error.isEmpty() ? reply->errorString() : error,
                                  tokens.value(QLatin1String("error_description")).toString());
        return;
    }
    if (!tokens.value(QLatin1String("access_token")).isString()) {
        Q_EMIT tokenRequestFailed(QStringLiteral("invalid_response"),
                                  QStringLiteral("The token reply holds no access token."));
        return;
    }
    Q_EMIT tokensReceived(tokens.toVariantMap());
}

} // namespace TarnwickPlatform
