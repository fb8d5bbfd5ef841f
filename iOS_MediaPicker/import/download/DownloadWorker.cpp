#include "DownloadWorker.h"

#include "DownloadSnapshot.h"
#include "FilePathManager.h"
#include "PickerTexts.h"
#include "RedirectRule.h"
#include "URLDownloadOutcome.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStorageInfo>
#include <QTimer>
#include <QUuid>

namespace iOS_MediaPicker {

namespace {

// What Qt keeps of the body before it is written out.
constexpr qint64 readBufferBytes = 256 * 1024;

bool isRedirectStatus(int status)
{
    return status >= 300 && status < 400;
}

bool isRedirectError(int error)
{
    return error == QNetworkReply::InsecureRedirectError ||
           error == QNetworkReply::TooManyRedirectsError ||
           error == QNetworkReply::ProtocolUnknownError;
}

} // namespace

DownloadWorker::DownloadWorker(DownloadSnapshot *latest) : m_latest(latest) {}

DownloadWorker::~DownloadWorker()
{
    cancel();
}

QNetworkAccessManager *DownloadWorker::network()
{
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        m_network->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    }
    return m_network;
}

void DownloadWorker::start(quint64 generation, const QUrl &url, const QString &destination,
                           int idleTimeoutMs)
{
    cancel();
    m_latest->reset();
    m_generation = generation;
    m_cause = AbortCause::none;
    m_status = 0;
    m_sawRedirect = false;
    m_written = 0;
    m_expected = -1;
    m_currentUrl = url;
    m_visited = {url};
    m_destination = destination;
    const QString partName =
        QStringLiteral("incoming-%1.part").arg(QUuid::createUuid().toString(QUuid::Id128));
    m_part.setFileName(QFileInfo(destination).dir().filePath(partName));
    if (!m_part.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        Q_EMIT failed(generation, PickerTexts::downloadFailed());
        return;
    }
    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(RedirectRule::maximumRedirects);
    request.setTransferTimeout(idleTimeoutMs);
    m_reply = network()->get(request);
    m_reply->setReadBufferSize(readBufferBytes);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &DownloadWorker::onMetaDataChanged);
    connect(m_reply, &QNetworkReply::redirected, this, &DownloadWorker::onRedirected);
    connect(m_reply, &QNetworkReply::readyRead, this, &DownloadWorker::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &DownloadWorker::onFinished);
}

void DownloadWorker::cancel()
{
    if (m_reply) {
        abortFor(AbortCause::cancel);
    }
    discardPart();
}

void DownloadWorker::abortFor(AbortCause cause)
{
    if (m_cause == AbortCause::none) {
        m_cause = cause;
    }
    if (!m_reply) {
        return;
    }
    if (cause == AbortCause::cancel) {
        m_reply->abort();
        return;
    }
    // Aborting from inside the reply's own signals upsets its bookkeeping;
    // the recorded cause keeps later data out meanwhile.
    QMetaObject::invokeMethod(m_reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

void DownloadWorker::onMetaDataChanged()
{
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        return;
    }
    m_status = status.toInt();
    if (isRedirectStatus(m_status) && m_reply->hasRawHeader("Location")) {
        m_sawRedirect = true;
        return;
    }
    if (!URLDownloadOutcome::storesBody(m_status)) {
        abortFor(AbortCause::status);
        return;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    m_expected = length.isValid() ? length.toLongLong() : -1;
    const QStorageInfo storage(QFileInfo(m_part.fileName()).absolutePath());
    if (m_expected > 0 && m_expected > storage.bytesAvailable()) {
        abortFor(AbortCause::space);
    }
}

void DownloadWorker::onRedirected(const QUrl &target)
{
    const QUrl next = m_currentUrl.resolved(target);
    if (!RedirectRule::allows(m_currentUrl, next) || m_visited.contains(next)) {
        abortFor(AbortCause::redirect);
        return;
    }
    m_visited.insert(next);
    m_currentUrl = next;
    Q_EMIT m_reply->redirectAllowed();
}

void DownloadWorker::onReadyRead()
{
    if (m_cause != AbortCause::none || !URLDownloadOutcome::storesBody(m_status)) {
        return;
    }
    const bool first = m_written == 0;
    if (!writeAvailable(m_reply)) {
        abortFor(AbortCause::space);
        return;
    }
    m_latest->record(m_written, m_expected);
    if (first && m_written > 0) {
        m_latest->setHasStarted(true);
        Q_EMIT firstByte(m_generation);
    }
}

bool DownloadWorker::writeAvailable(QNetworkReply *reply)
{
    const QByteArray data = reply->readAll();
    if (m_part.write(data) != data.size()) {
        return false;
    }
    m_written += data.size();
    return true;
}

void DownloadWorker::onFinished()
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    const int error = reply->error();
    switch (m_cause) {
    case AbortCause::cancel:
        discardPart();
        return;
    case AbortCause::status:
        discardPart();
        Q_EMIT failed(m_generation, URLDownloadOutcome::failureMessage(m_status));
        return;
    case AbortCause::redirect:
        discardPart();
        Q_EMIT failed(m_generation, PickerTexts::downloadFailed());
        return;
    case AbortCause::space:
        discardPart();
        Q_EMIT failed(m_generation, PickerTexts::notEnoughDiskSpace());
        return;
    case AbortCause::none:
        break;
    }
    if (error != QNetworkReply::NoError) {
        finishWithError(error);
        return;
    }
    finishSuccessfully(reply);
}

void DownloadWorker::finishWithError(int error)
{
    discardPart();
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        Q_EMIT failed(m_generation, PickerTexts::downloadTimedOut());
    } else if (m_sawRedirect && isRedirectError(error)) {
        Q_EMIT failed(m_generation, PickerTexts::downloadFailed());
    } else {
        Q_EMIT transportFailed(m_generation);
    }
}

void DownloadWorker::finishSuccessfully(QNetworkReply *reply)
{
    if (!URLDownloadOutcome::storesBody(m_status)) {
        discardPart();
        Q_EMIT failed(m_generation, URLDownloadOutcome::failureMessage(m_status));
        return;
    }
    if (!writeAvailable(reply)) {
        discardPart();
        Q_EMIT failed(m_generation, PickerTexts::notEnoughDiskSpace());
        return;
    }
    if (m_expected >= 0 && m_written != m_expected) {
        // The answer ended before the length it announced.
        discardPart();
        Q_EMIT transportFailed(m_generation);
        return;
    }
    const bool flushed = m_part.flush();
    m_part.close();
    if (!flushed || m_part.error() != QFileDevice::NoError) {
        discardPart();
        Q_EMIT failed(m_generation, PickerTexts::notEnoughDiskSpace());
        return;
    }
    const QUrl destination = QUrl::fromLocalFile(m_destination);
    if (!FilePathManager::moveFile(QUrl::fromLocalFile(m_part.fileName()), destination)) {
        discardPart();
        Q_EMIT failed(m_generation, PickerTexts::downloadFailed());
        return;
    }
    Q_EMIT completed(m_generation, destination);
}

void DownloadWorker::discardPart()
{
    if (m_part.isOpen()) {
        m_part.close();
    }
    if (!m_part.fileName().isEmpty() && QFileInfo::exists(m_part.fileName())) {
        m_part.remove();
    }
}

void DownloadWorker::probe(quint64 token, const QUrl &url, int deadlineMs)
{
    if (!url.isValid() || url.scheme().isEmpty()) {
        Q_EMIT probed(token, false);
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = network()->head(request);
    QTimer::singleShot(deadlineMs, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::finished, this, [this, reply, token] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        Q_EMIT probed(token, reply->error() == QNetworkReply::NoError && status == 200);
    });
}

} // namespace iOS_MediaPicker
