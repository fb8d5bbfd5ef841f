#pragma once

#include "NetworkClient.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace QuillfernKit {

// Posts one report (a usage record, a feedback record) to the processing
// server with the stored token, without waiting for it. Nothing is sent
// without an address or a token: false, and nothing is printed. The network
// client prints any failure; done gets the outcome on the main thread.
class ServerReport
{
public:
    using Done = std::function<void(const std::optional<NetworkError> &failure)>;

    template <class Reply>
    static bool post(NetworkClient &client, const std::optional<QUrl> &address,
                     const QJsonObject &body, Done done)
    {
        const auto headers = tokenHeaders();
        if (!address || !headers) {
            return false;
        }
        client.request<Reply>(
            *address, HttpMethod::POST, body,
            [done](NetworkResult<Reply> result) {
                done(result.isSuccess() ? std::nullopt
                                        : std::optional<NetworkError>(result.error()));
            },
            *headers);
        return true;
    }

private:
    // The token headers, absent while no token is stored.
    static std::optional<HttpHeaders> tokenHeaders();
};

} // namespace QuillfernKit
