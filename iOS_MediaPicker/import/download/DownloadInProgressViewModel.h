#pragma once

#include "DownloadSnapshot.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <map>

namespace iOS_MediaPicker {

class DownloadWorker;

// Downloads one media file from an http(s) address into the picker's
// downloads folder, on a thread of its own, and reports exactly one end:
// onComplete with the stored file, onError with one user-facing message, or
// onCancel when the user abandons it. Without a network it reports nothing
// and turns isReachable off until Retry or Cancel. Lives on the GUI thread;
// the callbacks run there, with the engine as context: destroying the
// engine ends the transfer and its thread, and nothing follows.
class DownloadInProgressViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool showCancelAlert READ showCancelAlert WRITE setShowCancelAlert NOTIFY
                   showCancelAlertChanged)
    Q_PROPERTY(bool isReachable READ isReachable NOTIFY isReachableChanged)
    Q_PROPERTY(
        iOS_MediaPicker::DownloadSnapshot *uiSnapshot READ uiSnapshot NOTIFY uiSnapshotChanged)

public:
    using CompleteCallback = std::function<void(const QUrl &file)>;
    using CancelCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const QString &message)>;

    // How often the screen's copy of the progress is refreshed.
    static constexpr int snapshotIntervalMs = 200;

    DownloadInProgressViewModel(const QUrl &inputURL, CompleteCallback onComplete,
                                CancelCallback onCancel, ErrorCallback onError,
                                QObject *parent = nullptr);
    ~DownloadInProgressViewModel() override;

    bool showCancelAlert() const { return m_showCancelAlert; }
    void setShowCancelAlert(bool show);
    bool isReachable() const { return m_isReachable; }
    DownloadSnapshot *uiSnapshot() { return &m_uiSnapshot; }
    const DownloadSnapshot &latestSnapshot() const { return m_latestSnapshot; }
    const QUrl &inputURL() const { return m_inputURL; }
    const QString &destinationFolder() const { return m_destinationFolder; }
    const QUrl &originalURL() const { return m_originalURL; }

    // Empties the downloads folder and starts from byte 0.
    Q_INVOKABLE void startDownload();
    // Online: asks for confirmation (showCancelAlert); offline: cancels.
    Q_INVOKABLE void cancelTapped();
    // The confirmation's "Yes": stops the download, then onCancel.
    Q_INVOKABLE void confirmCancel();
    // Probes the network off the GUI thread; when it answers, starts again.
    Q_INVOKABLE void retryDownload();
    // Stops and forgets the current download; late results are dropped.
    Q_INVOKABLE void resetDownload();
    // Whether the probe address answers 200 within its deadline; the
    // completion runs on the GUI thread. Never blocks it.
    void checkInternetConnection(std::function<void(bool reachable)> completion);
    void copySnapshotToUI();

Q_SIGNALS:
    void showCancelAlertChanged();
    void isReachableChanged();
    void uiSnapshotChanged();

private:
    void setReachable(bool reachable);
    void snapshotTick();
    void onCompleted(quint64 generation, const QUrl &file);
    void onFailed(quint64 generation, const QString &message);
    void onTransportFailed(quint64 generation);
    void onProbed(quint64 token, bool reachable);
    QString destinationFor(const QUrl &url) const;

    QUrl m_inputURL;
    CompleteCallback m_onComplete;
    CancelCallback m_onCancel;
    ErrorCallback m_onError;
    bool m_showCancelAlert = false;
    bool m_isReachable = true;
    DownloadSnapshot m_uiSnapshot;
    DownloadSnapshot m_latestSnapshot;
    QString m_destinationFolder;
    QUrl m_originalURL;
    QTimer m_timer;
    QThread m_thread;
    DownloadWorker *m_worker;
    // Counts starts and resets; results of an earlier one are dropped.
    quint64 m_generation = 0;
    quint64 m_nextProbe = 0;
    std::map<quint64, std::function<void(bool)>> m_probes;
};

} // namespace iOS_MediaPicker
