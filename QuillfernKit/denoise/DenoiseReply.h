#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QNetworkReply;

namespace QuillfernKit {

// What came back for one request of the noise-reduction job, read off the
// finished reply: nothing of the request's headers is kept.
struct DenoiseReply
{
    // Absent when no HTTP reply arrived at all.
    std::optional<int> status;
    QByteArray body;
    // The transfer itself went wrong (connection, time-out, refused status).
    bool transferFailed = false;
    QString clientError;
    // For "no response" reports: method, path, status and error only.
    QString description;

    static DenoiseReply of(QNetworkReply *reply);
};

} // namespace QuillfernKit
