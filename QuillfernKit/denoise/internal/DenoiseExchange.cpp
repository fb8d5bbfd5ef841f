#include "DenoiseExchange.h"

#include "AudioUploadForm.h"
#include "AudioUploadModel.h"
#include "NetworkClient.h"
#include "NetworkError.h"
#include "ServerSettings.h"
#include "TokenRequest.h"
#include "URLConfig.h"

#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace QuillfernKit {

DenoiseExchange::DenoiseExchange(QObject *parent)
    : QObject(parent), m_transferTimeoutMs(ServerSettings::transferTimeoutMs())
{
}

DenoiseExchange::~DenoiseExchange()
{
    cancel();
}

void DenoiseExchange::cancel()
{
    m_generation.advance();
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        // An aborted reply reports its end inside abort(): nobody listens by then.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

std::optional<ErrorType>
DenoiseExchange::send(const QUrl &url, const QString &token,
                      const std::function<QNetworkReply *(const QNetworkRequest &)> &how,
                      Finished finished)
{
    const auto request = TokenRequest::build(url, token, m_transferTimeoutMs);
    if (!request) {
        return ErrorType::anyError(NetworkError::refusedAddress().localizedDescription);
    }
    QNetworkReply *reply = how(*request);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, current = m_generation.guard(), finished = std::move(finished)] {
                reply->deleteLater();
                if (m_reply == reply) {
                    m_reply = nullptr;
                }
                if (current()) {
                    finished(DenoiseReply::of(reply));
                }
            });
    return std::nullopt;
}

std::optional<ErrorType> DenoiseExchange::upload(const QString &audioPath, const QString &token,
                                                 Progress progress, Finished finished)
{
    cancel();
    const URLConfig config;
    const auto url = config.address(config.uploadURL);
    if (!url) {
        return ErrorType(ErrorType::Case::URLNotInitialized);
    }
    const QFileInfo file(audioPath);
    const AudioUploadModel model(QUrl::fromLocalFile(file.absoluteFilePath()), 2, false,
                                 file.suffix(), 0, file.fileName(),
                                 ServerSettings::bundleIdentifier());
    QString formError;
    QHttpMultiPart *form =
        AudioUploadForm::build(model, AudioUploadForm::BundleField::Omit, &formError);
    if (!form) {
        return ErrorType::anyError(formError);
    }
    auto error = send(
        *url, token,
        [form](const QNetworkRequest &request) {
            return NetworkClient::sharedAccessManager().post(request, form);
        },
        std::move(finished));
    if (error) {
        delete form;
        return error;
    }
    form->setParent(m_reply);
    connect(m_reply, &QNetworkReply::uploadProgress, this,
            [current = m_generation.guard(), progress](qint64 sent, qint64 total) {
                if (current() && total > 0) {
                    progress(static_cast<double>(sent) / static_cast<double>(total));
                }
            });
    return std::nullopt;
}

std::optional<ErrorType> DenoiseExchange::askStatus(qint64 processID, const QString &token,
                                                    Finished finished)
{
    cancel();
    const auto url = URLConfig().getDenoiseStatusURL(processID);
    if (!url) {
        return ErrorType::notFound(QStringLiteral("checkStatusURL"));
    }
    return send(
        *url, token,
        [](const QNetworkRequest &request) {
            return NetworkClient::sharedAccessManager().get(request);
        },
        std::move(finished));
}

} // namespace QuillfernKit
