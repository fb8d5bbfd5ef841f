#pragma once

#include "JobGeneration.h"
#include "QuillfernProcessState.h"
#include "SeparationStepReports.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkReply;
class QNetworkRequest;

namespace QuillfernKit {

// The separation's exchange with the processing server: the upload of the
// prepared file, then a status check every few seconds until the server's
// job has its stems. It has one request or one scheduled check at a time; a
// new upload or follow, cancel() or the step's end aborts it, and no reply
// or timer armed before reaches the job. Completions run on the main thread.
class ServerExchange : public QObject
{
    Q_OBJECT

public:
    using Uploaded = std::function<void(qint64 processID)>;
    using StemsReady = std::function<void(const QUrl &vocal, const QUrl &music)>;

    ServerExchange(std::optional<QString> userToken, SeparationStepReports reports,
                   QObject *parent = nullptr);
    ~ServerExchange() override;

    void setStatusCheckDelayMs(int milliseconds) { m_statusCheckDelayMs = milliseconds; }
    void setTransferTimeoutMs(int milliseconds) { m_transferTimeoutMs = milliseconds; }
    int transferTimeoutMs() const { return m_transferTimeoutMs; }

    // state is UPLOADING with the prepared file.
    void upload(const QuillfernProcessState &state, Uploaded uploaded);
    // state is PROCESSING with the server's job id.
    void follow(const QuillfernProcessState &state, StemsReady ready);
    void cancel();

private:
    QNetworkReply *send(const QUrl &url, const QuillfernProcessState &state,
                        const std::function<QNetworkReply *(const QNetworkRequest &)> &post);
    void releaseReply(QNetworkReply *reply);
    void handleUploadResponse(QNetworkReply *reply, const QuillfernProcessState &state,
                              const Uploaded &uploaded);
    void scheduleStatusCheck();
    void checkStatus();
    void handleStatusResponse(QNetworkReply *reply);
    void handleStatusRecord(const QByteArray &body);
    void fail(const QuillfernProcessState &state, const ErrorType &error,
              const std::optional<QuillfernProcessState> &resumeAt = std::nullopt);

    std::optional<QString> m_userToken;
    SeparationStepReports m_reports;
    JobGeneration m_generation{this};
    QPointer<QNetworkReply> m_reply;
    // The one scheduled status check.
    QTimer m_statusTimer;
    QuillfernProcessState m_pollState;
    StemsReady m_stemsReady;
    // The prepared file of the job: a server-side failure resumes with a
    // fresh upload of it.
    std::optional<QString> m_preparedAudio;
    int m_statusCheckDelayMs = 3000;
    int m_transferTimeoutMs;
};

} // namespace QuillfernKit
