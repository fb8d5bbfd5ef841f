#include "DenoiseReplyReader.h"

#include "HttpReasonPhrase.h"
#include "NetworkClient.h"
#include "NetworkError.h"
#include "NoiseReductionInfo.h"
#include "ResponseModel.h"
#include "StemDownload.h"
#include "UploadErrorDecoder.h"

namespace QuillfernKit {

namespace {

using Verdict = DenoiseReplyReader::Verdict;

ErrorType unreadable(const QString &reason)
{
    return ErrorType::anyError(QStringLiteral("The server's reply could not be read: ") + reason);
}

} // namespace

bool DenoiseReplyReader::isRetryable(int status)
{
    return status == 408 || status == 429 || status == 500 || status == 502 || status == 503 ||
           status == 504;
}

bool DenoiseReplyReader::shouldRetry(int status, int budget)
{
    return isRetryable(status) && budget - 1 >= 0;
}

DenoiseReplyReader::Outcome DenoiseReplyReader::failure(ErrorType error,
                                                        std::optional<int> eventStatus)
{
    Outcome outcome;
    outcome.error = std::move(error);
    outcome.eventStatus = eventStatus;
    return outcome;
}

DenoiseReplyReader::Outcome DenoiseReplyReader::readUpload(const DenoiseReply &reply, int budget)
{
    if (!reply.status) {
        return failure(ErrorType::noResponseFromServer(reply.description), std::nullopt);
    }
    const int status = *reply.status;
    if (reply.body.isEmpty() && shouldRetry(status, budget)) {
        return Outcome::of(Verdict::Retry);
    }
    if (reply.body.isEmpty() || status != 201) {
        const QString clientError =
            reply.transferFailed && reply.body.isEmpty() ? reply.clientError : QString();
        return failure(UploadErrorDecoder::decodeUploadError(reply.body, status, clientError),
                       status);
    }
    QString reason;
    const auto model = NetworkClient::decode<ResponseModel>(reply.body, &reason);
    if (!model) {
        return failure(unreadable(reason), status);
    }
    if (model->noise_reduction_infos.isEmpty()) {
        return failure(ErrorType(ErrorType::Case::dataNotFound), status);
    }
    Outcome outcome = Outcome::of(Verdict::Succeeded);
    outcome.processID = model->noise_reduction_infos.first().id;
    return outcome;
}

DenoiseReplyReader::Outcome DenoiseReplyReader::readStatus(const DenoiseReply &reply, int budget)
{
    if (!reply.status) {
        return failure(ErrorType::noResponseFromServer(reply.description), std::nullopt);
    }
    const int status = *reply.status;
    if (status < 200 || status > 299) {
        if (shouldRetry(status, budget)) {
            return Outcome::of(Verdict::Retry);
        }
        return failure(ErrorType::anyError(NetworkError::status(status).localizedDescription),
                       status);
    }
    if (status != 200) {
        return failure(ErrorType::anyError(HttpReasonPhrase::of(status)), status);
    }
    if (reply.body.isEmpty()) {
        return failure(ErrorType::notFound(QStringLiteral("checkStatus success data")), status);
    }
    return readStatusRecord(reply.body);
}

DenoiseReplyReader::Outcome DenoiseReplyReader::readStatusRecord(const QByteArray &body)
{
    QString reason;
    const auto info = NetworkClient::decode<NoiseReductionInfo>(body, &reason);
    if (!info) {
        return failure(unreadable(reason), 200);
    }
    if (info->conversion_status == 5) {
        return failure(ErrorType(ErrorType::Case::processFailedTryAgain), 200);
    }
    if (info->conversion_status != 3) {
        Outcome outcome = Outcome::of(Verdict::Running);
        outcome.progress = static_cast<double>(info->progress_percentage);
        return outcome;
    }
    const QUrl audio(info->output_audio.value_or(QString()), QUrl::StrictMode);
    if (!StemDownload::isUsableAddress(audio)) {
        return failure(ErrorType::notFoundOrInvalid(QStringLiteral("outputAudio")), 200);
    }
    Outcome outcome = Outcome::of(Verdict::Succeeded);
    outcome.audio = audio;
    return outcome;
}

} // namespace QuillfernKit
