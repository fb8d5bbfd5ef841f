#include "StemDownload.h"

#include "NetworkClient.h"
#include "NetworkError.h"
#include "URLConfig.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace QuillfernKit {

StemDownload::StemDownload(QUrl address, QString destination, int transferTimeoutMs,
                           QObject *parent)
    : QObject(parent), m_address(std::move(address)), m_destination(std::move(destination)),
      m_transferTimeoutMs(transferTimeoutMs), m_file(m_destination + QStringLiteral(".part"))
{
}

StemDownload::~StemDownload()
{
    cancel();
}

bool StemDownload::isUsableAddress(const QUrl &address)
{
    return address.isValid() && !address.host().isEmpty() && URLConfig::allowsCredentials(address);
}

void StemDownload::start(Progress progress, Completion completion)
{
    m_progress = std::move(progress);
    m_completion = std::move(completion);
    if (!isUsableAddress(m_address)) {
        m_refused = true;
        QTimer::singleShot(0, this, [this] {
            complete(QStringLiteral("Refused to download a stem from this address."));
        });
        return;
    }
    m_file.remove();
    if (!m_file.open(QIODevice::WriteOnly)) {
        const QString error = QStringLiteral("Cannot write the stem: ") + m_file.errorString();
        QTimer::singleShot(0, this, [this, error] { complete(error); });
        return;
    }
    QNetworkRequest request(m_address);
    request.setTransferTimeout(m_transferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    m_reply = NetworkClient::sharedAccessManager().get(request);
    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl &target) {
        if (isUsableAddress(target)) {
            Q_EMIT m_reply->redirectAllowed();
        } else {
            m_refused = true;
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &StemDownload::receive);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 done, qint64 total) {
        if (total > 0 && m_progress) {
            m_progress(static_cast<double>(done) / static_cast<double>(total));
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, &StemDownload::finish);
}

void StemDownload::receive()
{
    const QByteArray chunk = m_reply->readAll();
    if (m_writeError.isEmpty() && m_file.write(chunk) != chunk.size()) {
        m_writeError = QStringLiteral("Cannot write the stem: ") + m_file.errorString();
        m_reply->abort();
    }
}

void StemDownload::finish()
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    receiveRest(reply);
    complete(failureOf(reply));
}

void StemDownload::receiveRest(QNetworkReply *reply)
{
    const QByteArray rest = reply->readAll();
    if (m_writeError.isEmpty() && m_file.write(rest) != rest.size()) {
        m_writeError = QStringLiteral("Cannot write the stem: ") + m_file.errorString();
    }
}

QString StemDownload::failureOf(QNetworkReply *reply)
{
    if (!m_writeError.isEmpty()) {
        return m_writeError;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        m_httpStatus = status.toInt();
    }
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        return NetworkError::status(status.toInt()).localizedDescription;
    }
    if (reply->error() != QNetworkReply::NoError) {
        return reply->errorString();
    }
    // Only a complete body takes the stem's name.
    if (!m_file.flush() || !m_file.rename(m_destination)) {
        return QStringLiteral("Cannot store the stem: ") + m_file.errorString();
    }
    return {};
}

void StemDownload::complete(const QString &error)
{
    if (!error.isEmpty()) {
        discard();
    }
    const Completion completion = std::move(m_completion);
    m_completion = nullptr;
    if (completion) {
        completion(error);
    }
}

void StemDownload::cancel()
{
    m_completion = nullptr;
    m_progress = nullptr;
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    discard();
}

void StemDownload::discard()
{
    if (m_file.isOpen()) {
        m_file.close();
    }
    if (m_file.fileName() != m_destination) {
        m_file.remove();
    }
}

} // namespace QuillfernKit
