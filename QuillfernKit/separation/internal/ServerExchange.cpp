#include "ServerExchange.h"

#include "AudioUploadForm.h"
#include "AudioUploadModel.h"
#include "HttpReasonPhrase.h"
#include "NetworkClient.h"
#include "NetworkError.h"
#include "QuillfernResponseModel.h"
#include "ServerSettings.h"
#include "StemDownload.h"
#include "TarnwickInfoModel.h"
#include "TokenRequest.h"
#include "UploadErrorDecoder.h"
#include "URLConfig.h"

#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace QuillfernKit {

namespace {

using State = QuillfernProcessState;

ErrorType unreadableReply(const QString &reason)
{
    return ErrorType::anyError(QStringLiteral("The server's reply could not be read: ") + reason);
}

} // namespace

ServerExchange::ServerExchange(std::optional<QString> userToken, SeparationStepReports reports,
                               QObject *parent)
    : QObject(parent), m_userToken(std::move(userToken)), m_reports(std::move(reports)),
      m_transferTimeoutMs(ServerSettings::transferTimeoutMs())
{
    m_statusTimer.setSingleShot(true);
    // A stopped timer never fires afterwards: cancel() is enough to drop the check.
    connect(&m_statusTimer, &QTimer::timeout, this, &ServerExchange::checkStatus);
}

ServerExchange::~ServerExchange()
{
    cancel();
}

void ServerExchange::cancel()
{
    m_generation.advance();
    m_statusTimer.stop();
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        // Qt reports an aborted reply's end inside abort(): nobody listens by then.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void ServerExchange::fail(const State &state, const ErrorType &error,
                          const std::optional<State> &resumeAt)
{
    m_reports.failed(state, error, resumeAt);
}

QNetworkReply *
ServerExchange::send(const QUrl &url, const State &state,
                     const std::function<QNetworkReply *(const QNetworkRequest &)> &post)
{
    const auto request = TokenRequest::build(url, *m_userToken, m_transferTimeoutMs);
    if (!request) {
        fail(state, ErrorType::anyError(NetworkError::refusedAddress().localizedDescription));
        return nullptr;
    }
    m_reply = post(*request);
    return m_reply;
}

void ServerExchange::releaseReply(QNetworkReply *reply)
{
    reply->deleteLater();
    if (m_reply == reply) {
        m_reply = nullptr;
    }
}

void ServerExchange::upload(const State &state, Uploaded uploaded)
{
    cancel();
    m_preparedAudio = state.audioURL();
    if (!m_userToken) {
        fail(state, ErrorType(ErrorType::Case::authTokenNotFound));
        return;
    }
    const URLConfig config;
    const auto url = config.address(config.quillfernUploadURL);
    if (!url) {
        fail(state, ErrorType(ErrorType::Case::URLNotInitialized));
        return;
    }
    const QFileInfo file(state.audioURL());
    const AudioUploadModel model(QUrl::fromLocalFile(file.absoluteFilePath()), 2, false,
                                 file.suffix(), 0, file.fileName(),
                                 ServerSettings::bundleIdentifier());
    QString formError;
    QHttpMultiPart *form =
        AudioUploadForm::build(model, AudioUploadForm::BundleField::Include, &formError);
    if (!form) {
        fail(state, ErrorType::anyError(formError));
        return;
    }
    QNetworkReply *reply = send(*url, state, [form](const QNetworkRequest &request) {
        return NetworkClient::sharedAccessManager().post(request, form);
    });
    if (!reply) {
        delete form;
        return;
    }
    form->setParent(reply);
    const auto current = m_generation.guard();
    connect(reply, &QNetworkReply::uploadProgress, this,
            [this, current](qint64 sent, qint64 total) {
                if (current() && total > 0) {
                    m_reports.progressed(100.0 * static_cast<double>(sent) /
                                         static_cast<double>(total));
                }
            });
    connect(reply, &QNetworkReply::finished, this, [this, reply, state, current, uploaded] {
        releaseReply(reply);
        if (current()) {
            handleUploadResponse(reply, state, uploaded);
        }
    });
}

void ServerExchange::handleUploadResponse(QNetworkReply *reply, const State &state,
                                          const Uploaded &uploaded)
{
    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusValue.isValid()) {
        fail(state, ErrorType::noResponseFromServer(TokenRequest::replyDescription(reply)));
        return;
    }
    const int status = statusValue.toInt();
    const QByteArray body = reply->readAll();
    const bool transferFailed = reply->error() != QNetworkReply::NoError &&
                                reply->error() < QNetworkReply::ContentAccessDenied;
    if (transferFailed ||
        (status != 201 && !(body.isEmpty() && (status == 204 || status == 205)))) {
        fail(state, UploadErrorDecoder::decodeUploadError(
                        body, status, transferFailed ? reply->errorString() : QString()));
        return;
    }
    if (status != 201) {
        fail(state, ErrorType::anyError(HttpReasonPhrase::of(status)));
        return;
    }
    QString reason;
    const auto model = NetworkClient::decode<QuillfernResponseModel>(body, &reason);
    if (!model) {
        fail(state, unreadableReply(reason));
        return;
    }
    if (model->tarnwick_infos.isEmpty()) {
        fail(state, ErrorType(ErrorType::Case::dataNotFound));
        return;
    }
    uploaded(model->tarnwick_infos.first().id);
}

void ServerExchange::follow(const State &state, StemsReady ready)
{
    cancel();
    m_pollState = state;
    m_stemsReady = std::move(ready);
    scheduleStatusCheck();
}

void ServerExchange::scheduleStatusCheck()
{
    m_statusTimer.start(m_statusCheckDelayMs);
}

void ServerExchange::checkStatus()
{
    const State state = m_pollState;
    if (!m_userToken) {
        fail(state, ErrorType(ErrorType::Case::authTokenNotFound));
        return;
    }
    const auto url = URLConfig().getSeparationStatusURL(state.processID());
    if (!url) {
        fail(state, ErrorType(ErrorType::Case::URLNotInitialized));
        return;
    }
    QNetworkReply *reply = send(*url, state, [](const QNetworkRequest &request) {
        return NetworkClient::sharedAccessManager().get(request);
    });
    if (reply) {
        connect(reply, &QNetworkReply::finished, this,
                [this, reply, current = m_generation.guard()] {
                    releaseReply(reply);
                    if (current()) {
                        handleStatusResponse(reply);
                    }
                });
    }
}

void ServerExchange::handleStatusResponse(QNetworkReply *reply)
{
    const State &state = m_pollState;
    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusValue.toInt();
    if (statusValue.isValid() && (status < 200 || status > 299)) {
        fail(state, ErrorType::anyError(NetworkError::status(status).localizedDescription));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        fail(state, ErrorType::anyError(reply->errorString()));
        return;
    }
    if (!statusValue.isValid()) {
        fail(state, ErrorType::noResponseFromServer(TokenRequest::replyDescription(reply)));
        return;
    }
    if (status != 200) {
        fail(state, ErrorType::anyError(HttpReasonPhrase::of(status)));
        return;
    }
    const QByteArray body = reply->readAll();
    if (body.isEmpty()) {
        fail(state, ErrorType::notFound(QStringLiteral("data")));
        return;
    }
    handleStatusRecord(body);
}

void ServerExchange::handleStatusRecord(const QByteArray &body)
{
    const State state = m_pollState;
    QString reason;
    const auto info = NetworkClient::decode<TarnwickInfoModel>(body, &reason);
    if (!info) {
        fail(state, unreadableReply(reason));
        return;
    }
    if (info->conversion_status == 5) {
        // The server's job is lost: a retry uploads the prepared file again.
        std::optional<State> resumeAt;
        if (m_preparedAudio) {
            resumeAt = State::UPLOADING(*m_preparedAudio, state.vocalOutputPath(),
                                        state.musicOutputPath());
        }
        fail(state, ErrorType(ErrorType::Case::processFailedTryAgain), resumeAt);
        return;
    }
    if (info->conversion_status != 3) {
        const auto current = m_generation.guard();
        m_reports.progressed(static_cast<double>(info->progress_percentage));
        if (current()) {
            scheduleStatusCheck();
        }
        return;
    }
    const QUrl vocal(info->output_vocal_audio.value_or(QString()), QUrl::StrictMode);
    const QUrl music(info->output_instrument_audio.value_or(QString()), QUrl::StrictMode);
    if (!StemDownload::isUsableAddress(vocal)) {
        fail(state, ErrorType::notFound(QStringLiteral("outputVocalAudio")));
    } else if (!StemDownload::isUsableAddress(music)) {
        fail(state, ErrorType::notFound(QStringLiteral("outputInstrumentAudio")));
    } else {
        const StemsReady ready = m_stemsReady;
        ready(vocal, music);
    }
}

} // namespace QuillfernKit
