#pragma once

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace iOS_MediaPicker {

class DownloadSnapshot;

// The transfer side of one download engine, living on the engine's own
// thread with its own network manager. The body streams into a ".part"
// file beside the destination, renamed into place (never over an existing
// file) only after a complete 2xx answer. Qt ends idle time-outs, abort()s
// and refused redirects with the same error, so each abort records its
// cause and the end is classified by it.
class DownloadWorker : public QObject
{
    Q_OBJECT

public:
    explicit DownloadWorker(DownloadSnapshot *latest);
    ~DownloadWorker() override;

    // Starts a download of url into destination (a full file path); any
    // running one is cancelled first.
    void start(quint64 generation, const QUrl &url, const QString &destination, int idleTimeoutMs);
    // Ends the running download, if any; it sends nothing more.
    void cancel();
    // HEAD request to url; answers probed(token, true) for a 200 within the
    // deadline.
    void probe(quint64 token, const QUrl &url, int deadlineMs);

Q_SIGNALS:
    void firstByte(quint64 generation);
    void completed(quint64 generation, const QUrl &file);
    void failed(quint64 generation, const QString &message);
    // A transport failure other than a time-out: the engine probes next.
    void transportFailed(quint64 generation);
    void probed(quint64 token, bool reachable);

private:
    enum class AbortCause { none, cancel, redirect, status, space };

    QNetworkAccessManager *network();
    void abortFor(AbortCause cause);
    void onMetaDataChanged();
    void onRedirected(const QUrl &target);
    void onReadyRead();
    void onFinished();
    void finishWithError(int error);
    void finishSuccessfully(QNetworkReply *reply);
    bool writeAvailable(QNetworkReply *reply);
    void discardPart();

    DownloadSnapshot *m_latest;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QFile m_part;
    QString m_destination;
    quint64 m_generation = 0;
    AbortCause m_cause = AbortCause::none;
    int m_status = 0;
    bool m_sawRedirect = false;
    qint64 m_written = 0;
    qint64 m_expected = -1;
    QUrl m_currentUrl;
    QSet<QUrl> m_visited;
};

} // namespace iOS_MediaPicker
