#pragma once

#include "DenoiseReply.h"
#include "ErrorType.h"
#include "JobGeneration.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QNetworkReply;
class QNetworkRequest;

namespace QuillfernKit {

// The noise-reduction job's requests to the processing server: the upload of
// the prepared file and the status question. One request at a time: a new
// one or cancel() aborts the one in flight, whose reply then reaches nobody.
// Replies are handed over on the main thread.
class DenoiseExchange : public QObject
{
    Q_OBJECT

public:
    using Finished = std::function<void(const DenoiseReply &reply)>;
    using Progress = std::function<void(double fraction)>;

    explicit DenoiseExchange(QObject *parent = nullptr);
    ~DenoiseExchange() override;

    void setTransferTimeoutMs(int milliseconds) { m_transferTimeoutMs = milliseconds; }
    int transferTimeoutMs() const { return m_transferTimeoutMs; }

    // The error when nothing could be sent; otherwise the reply comes later.
    std::optional<ErrorType> upload(const QString &audioPath, const QString &token,
                                    Progress progress, Finished finished);
    std::optional<ErrorType> askStatus(qint64 processID, const QString &token, Finished finished);
    void cancel();

private:
    std::optional<ErrorType>
    send(const QUrl &url, const QString &token,
         const std::function<QNetworkReply *(const QNetworkRequest &)> &how, Finished finished);

    JobGeneration m_generation{this};
    QPointer<QNetworkReply> m_reply;
    int m_transferTimeoutMs;
};

} // namespace QuillfernKit
