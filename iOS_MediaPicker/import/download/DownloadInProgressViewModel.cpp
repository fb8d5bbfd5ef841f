#include "DownloadInProgressViewModel.h"

#include "DownloadSettings.h"
#include "DownloadWorker.h"
#include "FilePathManager.h"
#include "OutsideFileName.h"
#include "PickerTexts.h"

#include <QDir>
#include <QPointer>

#include <utility>

namespace iOS_MediaPicker {

DownloadInProgressViewModel::DownloadInProgressViewModel(const QUrl &inputURL,
                                                         CompleteCallback onComplete,
                                                         CancelCallback onCancel,
                                                         ErrorCallback onError, QObject *parent)
    : QObject(parent), m_inputURL(inputURL), m_onComplete(std::move(onComplete)),
      m_onCancel(std::move(onCancel)), m_onError(std::move(onError)),
      m_worker(new DownloadWorker(&m_latestSnapshot))
{
    m_timer.setInterval(snapshotIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &DownloadInProgressViewModel::snapshotTick);
    m_thread.setObjectName(QStringLiteral("url-download"));
    m_worker->moveToThread(&m_thread);
    connect(m_worker, &DownloadWorker::firstByte, this, [this](quint64 generation) {
        if (generation == m_generation) {
            copySnapshotToUI();
        }
    });
    connect(m_worker, &DownloadWorker::completed, this, &DownloadInProgressViewModel::onCompleted);
    connect(m_worker, &DownloadWorker::failed, this, &DownloadInProgressViewModel::onFailed);
    connect(m_worker, &DownloadWorker::transportFailed, this,
            &DownloadInProgressViewModel::onTransportFailed);
    connect(m_worker, &DownloadWorker::probed, this, &DownloadInProgressViewModel::onProbed);
    m_thread.start();
}

DownloadInProgressViewModel::~DownloadInProgressViewModel()
{
    disconnect(m_worker, nullptr, this, nullptr);
    DownloadWorker *worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void DownloadInProgressViewModel::setShowCancelAlert(bool show)
{
    if (m_showCancelAlert != show) {
        m_showCancelAlert = show;
        Q_EMIT showCancelAlertChanged();
    }
}

void DownloadInProgressViewModel::setReachable(bool reachable)
{
    if (m_isReachable != reachable) {
        m_isReachable = reachable;
        Q_EMIT isReachableChanged();
    }
}

QString DownloadInProgressViewModel::destinationFor(const QUrl &url) const
{
    const QString name = OutsideFileName::sanitized(url.path(QUrl::FullyDecoded));
    return QDir(m_destinationFolder).filePath(name);
}

void DownloadInProgressViewModel::startDownload()
{
    FilePathManager::clearDownloadedFiles();
    const QString folder = FilePathManager::downloadedFilesDirectory();
    FilePathManager::createDirectoryIfNeeded(QUrl::fromLocalFile(folder));
    m_destinationFolder = folder;
    m_originalURL = m_inputURL;
    const quint64 generation = ++m_generation;
    const QString destination = destinationFor(m_originalURL);
    if (!OutsideFileName::isDirectlyInside(folder, destination)) {
        QTimer::singleShot(
            0, this, [this, generation] { onFailed(generation, PickerTexts::downloadFailed()); });
        return;
    }
    const int idleTimeoutMs = DownloadSettings::idleTimeoutMs();
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, generation, url = m_originalURL, destination, idleTimeoutMs] {
            worker->start(generation, url, destination, idleTimeoutMs);
        });
    m_timer.start();
}

void DownloadInProgressViewModel::snapshotTick()
{
    if (m_latestSnapshot.hasStarted()) {
        copySnapshotToUI();
    }
}

void DownloadInProgressViewModel::copySnapshotToUI()
{
    m_uiSnapshot.copyFrom(m_latestSnapshot);
    Q_EMIT uiSnapshotChanged();
}

void DownloadInProgressViewModel::cancelTapped()
{
    if (m_isReachable) {
        setShowCancelAlert(true);
        return;
    }
    setShowCancelAlert(false);
    resetDownload();
    m_onCancel();
}

void DownloadInProgressViewModel::confirmCancel()
{
    setShowCancelAlert(false);
    resetDownload();
    m_onCancel();
}

void DownloadInProgressViewModel::retryDownload()
{
    checkInternetConnection([this](bool reachable) {
        if (reachable) {
            resetDownload();
            startDownload();
        }
    });
}

void DownloadInProgressViewModel::resetDownload()
{
    ++m_generation;
    setReachable(true);
    m_uiSnapshot.reset();
    m_latestSnapshot.reset();
    Q_EMIT uiSnapshotChanged();
    m_timer.stop();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->cancel(); });
}

void DownloadInProgressViewModel::checkInternetConnection(std::function<void(bool)> completion)
{
    const quint64 token = ++m_nextProbe;
    m_probes.emplace(token, std::move(completion));
    const QUrl url = DownloadSettings::probeURL();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, token, url] {
        worker->probe(token, url, DownloadSettings::probeDeadlineMs);
    });
}

void DownloadInProgressViewModel::onProbed(quint64 token, bool reachable)
{
    const auto found = m_probes.find(token);
    if (found == m_probes.end()) {
        return;
    }
    const auto completion = std::move(found->second);
    m_probes.erase(found);
    completion(reachable);
}

void DownloadInProgressViewModel::onCompleted(quint64 generation, const QUrl &file)
{
    if (generation != m_generation) {
        return;
    }
    m_timer.stop();
    const QPointer<DownloadInProgressViewModel> self(this);
    m_onComplete(file);
    if (self && generation == m_generation) {
        resetDownload();
    }
}

void DownloadInProgressViewModel::onFailed(quint64 generation, const QString &message)
{
    if (generation != m_generation) {
        return;
    }
    m_timer.stop();
    const QPointer<DownloadInProgressViewModel> self(this);
    m_onError(message);
    if (self && generation == m_generation) {
        resetDownload();
    }
}

void DownloadInProgressViewModel::onTransportFailed(quint64 generation)
{
    if (generation != m_generation) {
        return;
    }
    checkInternetConnection([this, generation](bool reachable) {
        if (generation != m_generation) {
            return;
        }
        if (reachable) {
            onFailed(generation, PickerTexts::serverError());
            return;
        }
        setReachable(false);
    });
}

} // namespace iOS_MediaPicker
