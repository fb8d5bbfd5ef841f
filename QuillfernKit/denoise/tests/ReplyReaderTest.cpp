#include "DenoiseReplyReader.h"

#include <gtest/gtest.h>

using namespace QuillfernKit;
using Verdict = DenoiseReplyReader::Verdict;

namespace {

QByteArray info(int conversionStatus, const char *audio, int progress = 0)
{
    const QByteArray address = audio ? QByteArray("\"") + audio + "\"" : QByteArray("null");
    return QByteArray(R"({"id": 9, "output_audio": )") + address +
           R"(, "is_downloadable": true, "expire_in": 60, "progress_percentage": )" +
           QByteArray::number(progress) + R"(, "conversion_status": )" +
           QByteArray::number(conversionStatus) +
           R"(, "in_queue": 0, "user_feedback": null, "ml_model": {"id": 1, "title": "t",
           "short_description": "s", "is_beta": false}, "created_at": "now"})";
}

QByteArray uploadReply(const QByteArray &infos)
{
    return R"({"id": 1, "input_audio": "a", "original_file_name": "converted_audio.mp3",
              "duration": "1", "noise_reduction_infos": [)" +
           infos + "]}";
}

DenoiseReply reply(std::optional<int> status, QByteArray body = {}, bool transferFailed = false)
{
    DenoiseReply result;
    result.status = status;
    result.body = std::move(body);
    result.transferFailed = transferFailed;
    result.clientError = QStringLiteral("Server replied with an error");
    result.description = QStringLiteral("POST /denoiser/v1/noise-reductions/upload/: status none");
    return result;
}

struct Row
{
    const char *name;
    DenoiseReply reply;
    int budget;
    Verdict verdict;
    QString error;
    std::optional<int> event;
};

void expectRow(const Row &row, const DenoiseReplyReader::Outcome &outcome)
{
    SCOPED_TRACE(row.name);
    EXPECT_EQ(outcome.verdict, row.verdict);
    EXPECT_EQ(outcome.error ? outcome.error->errorDescription() : QString(), row.error);
    EXPECT_EQ(outcome.eventStatus, row.event);
}

} // namespace

TEST(DenoiseReplyReader, UploadReplies)
{
    const std::vector<Row> rows = {
        {"no reply at all", reply(std::nullopt), 3, Verdict::Failed, "No response from server!",
         std::nullopt},
        {"503 without a body, budget left", reply(503, {}, true), 1, Verdict::Retry, {}, {}},
        {"503 without a body, budget used up", reply(503, {}, true), 0, Verdict::Failed,
         "Data not found", 503},
        {"404 without a body", reply(404, {}, true), 3, Verdict::Failed, "Data not found", 404},
        {"503 with a body is not retried", reply(503, "<html>busy</html>"), 3, Verdict::Failed,
         "Service Unavailable", 503},
        {"400 shows the server's message", reply(400, R"({"message": "bad form"})"), 3,
         Verdict::Failed, "bad form", 400},
        {"200 is not 201", reply(200, uploadReply(info(0, nullptr))), 3, Verdict::Failed, "OK",
         200},
        {"201 without records", reply(201, uploadReply("")), 3, Verdict::Failed, "Data not found",
         201},
    };
    for (const Row &row : rows) {
        expectRow(row, DenoiseReplyReader::readUpload(row.reply, row.budget));
    }
    const auto garbled = DenoiseReplyReader::readUpload(reply(201, "{\"id\": "), 3);
    EXPECT_TRUE(
        garbled.error->errorDescription().startsWith("The server's reply could not be read: "));
    EXPECT_EQ(garbled.eventStatus, 201);

    const auto created =
        DenoiseReplyReader::readUpload(reply(201, uploadReply(info(0, nullptr))), 3);
    EXPECT_EQ(created.verdict, Verdict::Succeeded);
    EXPECT_EQ(created.processID, 9);
}

TEST(DenoiseReplyReader, StatusReplies)
{
    const std::vector<Row> rows = {
        {"no reply at all", reply(std::nullopt), 3, Verdict::Failed, "No response from server!",
         std::nullopt},
        {"429 with budget", reply(429, {}, true), 3, Verdict::Retry, {}, {}},
        {"404 is final", reply(404, {}, true), 3, Verdict::Failed,
         "Response status code was unacceptable: 404.", 404},
        {"204", reply(204), 3, Verdict::Failed, "No Content", 204},
        {"200 without a body", reply(200), 3, Verdict::Failed, "checkStatus success data not found",
         200},
        {"conversion failed", reply(200, info(5, nullptr)), 3, Verdict::Failed,
         "Processing failed, please try again.", 200},
        {"done without audio", reply(200, info(3, nullptr)), 3, Verdict::Failed,
         "outputAudio not found or invalid", 200},
        {"done with a remote plain-http address", reply(200, info(3, "http://example.com/a.mp3")),
         3, Verdict::Failed, "outputAudio not found or invalid", 200},
        {"done with a file address", reply(200, info(3, "file:///etc/passwd")), 3, Verdict::Failed,
         "outputAudio not found or invalid", 200},
    };
    for (const Row &row : rows) {
        expectRow(row, DenoiseReplyReader::readStatus(row.reply, row.budget));
    }
    const auto running = DenoiseReplyReader::readStatus(reply(200, info(1, nullptr, 40)), 3);
    EXPECT_EQ(running.verdict, Verdict::Running);
    EXPECT_EQ(running.progress, 40);
    const auto done = DenoiseReplyReader::readStatus(
        reply(200, info(3, "https://media.example.com/x/denoised.mp3")), 0);
    EXPECT_EQ(done.verdict, Verdict::Succeeded);
    EXPECT_EQ(done.audio, QUrl("https://media.example.com/x/denoised.mp3"));
}

TEST(DenoiseReplyReader, RetriesOnlyTheRetrySetWhileBudgetLasts)
{
    for (int status : {408, 429, 500, 502, 503, 504}) {
        EXPECT_TRUE(DenoiseReplyReader::shouldRetry(status, 1)) << status;
        EXPECT_FALSE(DenoiseReplyReader::shouldRetry(status, 0)) << status;
    }
    for (int status : {400, 401, 404, 501, 505}) {
        EXPECT_FALSE(DenoiseReplyReader::shouldRetry(status, 3)) << status;
    }
}
