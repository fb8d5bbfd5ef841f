#pragma once

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkReply;

namespace QuillfernKit {

// One stem fetched from the server into a working file. The body streams to
// "<destination>.part", which is renamed to the destination only once the
// whole body has arrived; a failed or cancelled download leaves nothing
// under the final name. Only https, or plain http to this machine, is
// fetched, redirects included; no header is sent.
class StemDownload : public QObject
{
    Q_OBJECT

public:
    // error is empty on success.
    using Completion = std::function<void(const QString &error)>;
    using Progress = std::function<void(double fraction)>;

    StemDownload(QUrl address, QString destination, int transferTimeoutMs,
                 QObject *parent = nullptr);
    ~StemDownload() override;

    // Addresses a stem may come from.
    static bool isUsableAddress(const QUrl &address);

    // The completion runs once, later, unless the download is cancelled.
    void start(Progress progress, Completion completion);
    // Stops the transfer and removes the partial file; nothing is reported.
    void cancel();

    // Read in the completion: the reply's HTTP status (absent when no reply
    // arrived), and whether the address or a redirect was refused, in which
    // case nothing was fetched.
    std::optional<int> httpStatus() const { return m_httpStatus; }
    bool wasRefused() const { return m_refused; }

private:
    void receive();
    void finish();
    void receiveRest(QNetworkReply *reply);
    // Empty when the stem is complete and stored under its name.
    QString failureOf(QNetworkReply *reply);
    void complete(const QString &error);
    void discard();

    QUrl m_address;
    QString m_destination;
    int m_transferTimeoutMs;
    QFile m_file;
    QPointer<QNetworkReply> m_reply;
    Progress m_progress;
    Completion m_completion;
    QString m_writeError;
    std::optional<int> m_httpStatus;
    bool m_refused = false;
};

} // namespace QuillfernKit
