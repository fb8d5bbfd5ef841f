#pragma once

#include <QOAuthHttpServerReplyHandler>

namespace TarnwickPlatform {

// The loopback listener of the browser redirect, which also reads the token
// endpoint's reply. Unlike Qt's own handler it reports a refused or
// malformed token reply instead of dropping it, so a sign-in never waits for
// a reply that already failed.
class TokenReplyHandler : public QOAuthHttpServerReplyHandler
{
    Q_OBJECT

public:
    explicit TokenReplyHandler(QObject *parent = nullptr);

Q_SIGNALS:
    // The token endpoint refused the code or answered with no access token.
    // The texts come from the endpoint's "error" and "error_description".
    void tokenRequestFailed(const QString &error, const QString &description);

protected:
    void networkReplyFinished(QNetworkReply *reply) override;
};

} // namespace TarnwickPlatform
