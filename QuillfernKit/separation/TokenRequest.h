#pragma once

#include <QNetworkRequest>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkReply;

namespace QuillfernKit {

// A job's request to the processing server with the user's token, and the
// description of a reply that failed.
class TokenRequest
{
public:
    // The request with the token's headers, same-origin redirects only and no
    // stored cookies; nullopt for an address that would expose the token.
    static std::optional<QNetworkRequest> build(const QUrl &url, const QString &token,
                                                int transferTimeoutMs);
    // What a failed reply looked like, without any header or body.
    static QString replyDescription(const QNetworkReply *reply);
};

} // namespace QuillfernKit
