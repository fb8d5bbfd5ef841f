#include "FFmpegWorkerService.h"
#include "FilePathManager_QF.h"
#include "HttpSink.h"
#include "ProgressScreenViewModel.h"
#include "QtWait.h"
#include "QuillfernPropertyManagerWrapper.h"
#include "QuillfernViewModel.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include "JobRecorder.h"
#include "SeparationStandIn.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

using namespace QuillfernKit;
using namespace SeparationTest;
using Case = QuillfernProcessState::Case;
using Fault = TarnwickTest::ProcessingServerProcess::FaultSettings;

namespace {

// A stereo song: a tone in the middle of the image and one on the left only.
std::filesystem::path stereoSong(const TarnwickTest::TestMedia &media, const std::string &name,
                                 double seconds = 3.0)
{
    const std::string length = std::to_string(seconds);
    return media.generate({"-f", "lavfi", "-i", "sine=frequency=440:duration=" + length, "-f",
                           "lavfi", "-i", "sine=frequency=660:duration=" + length,
                           "-filter_complex", "[0][1]amerge=inputs=2,pan=stereo|c0=c0+c1|c1=c0",
                           "-c:a", "libmp3lame", "-b:a", "128k"},
                          name);
}

double probedSeconds(const QString &path)
{
    const QJsonObject probe =
        QJsonDocument::fromJson(
            QByteArray::fromStdString(TarnwickTest::TestMedia::probeJson(path.toStdString())))
            .object();
    const QJsonArray streams = probe.value("streams").toArray();
    if (streams.size() != 1 || streams.first().toObject().value("codec_name").toString() != "mp3") {
        return 0;
    }
    return probe.value("format").toObject().value("duration").toString().toDouble();
}

class SeparationExchange : public testing::Test
{
protected:
    void SetUp() override
    {
        m_song = QString::fromStdString(stereoSong(m_media, "song.mp3").string());
    }

    std::unique_ptr<QuillfernViewModel> makeJob(std::optional<QString> token)
    {
        auto job = std::make_unique<QuillfernViewModel>(
            &m_recorder, &m_runner,
            std::make_unique<QuillfernKit::QuillfernPropertyManager>(nullptr), std::move(token));
        job->setStatusCheckDelayMs(m_delayMs);
        job->setTransferTimeoutMs(2000);
        return job;
    }
    std::unique_ptr<QuillfernViewModel> makeJob() { return makeJob(m_server.token()); }

    // The whole job on the song: probe, conversion, then the server; the
    // stems' places are in the job's folder.
    void upload(QuillfernViewModel &job)
    {
        job.startSeparating(m_song);
        const FilePathManager_QF &files = job.filePathManager();
        m_vocal = files.filePath(files.vocal_audio);
        m_music = files.filePath(files.music_audio);
    }

    // Waits for the job's end (DONE or FAILED published) and a little more.
    bool waitForEnd(int timeoutMs = 20000) { return m_recorder.waitForEnd(timeoutMs); }
    bool waitForState(Case kind, int timeoutMs = 10000)
    {
        return m_recorder.waitForState(kind, timeoutMs);
    }

    TarnwickTest::TempFolder m_folder;
    TarnwickTest::TestMedia m_media{m_folder.path()};
    SeparationStandIn m_server;
    Tarnwick::FFmpegWorkerService m_runner;
    JobRecorder m_recorder;
    FilePathManager_QF m_paths;
    int m_delayMs = 50;
    QString m_song;
    QString m_vocal;
    QString m_music;
};

} // namespace

TEST_F(SeparationExchange, UploadedSongEndsWithTwoMp3Stems)
{
    const QString earlier = m_paths.getFileURL(m_paths.vocal_audio);
    {
        QFile old(earlier);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("left by an earlier job");
    }
    auto job = makeJob();
    upload(*job);
    EXPECT_NE(m_vocal, earlier);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(
        m_recorder.states(),
        (std::vector<std::string>{"INITIALIZING", "FETCHING_INFO", "CONVERTING", "UPLOADING",
                                  "PROCESSING", "DOWNLOADING_VOCAL", "DOWNLOADING_MUSIC", "DONE"}));
    ASSERT_EQ(m_recorder.count("complete"), 1)
        << m_recorder.lastFailure()->error->errorDescription().toStdString();
    const auto complete = m_recorder.eventsOf("complete").front();
    EXPECT_EQ(complete.first, m_vocal);
    EXPECT_EQ(complete.second, m_music);
    EXPECT_TRUE(QFileInfo(complete.first).isAbsolute());
    EXPECT_NEAR(probedSeconds(complete.first), 3.0, 0.2);
    EXPECT_NEAR(probedSeconds(complete.second), 3.0, 0.2);
    EXPECT_FALSE(QFileInfo::exists(m_vocal + ".part"));
    EXPECT_EQ(m_recorder.progressValues().back(), 100.0);
    EXPECT_EQ(m_recorder.count("failed"), 0);
    // The job id came from the record in the list, not from the reply's own id.
    ASSERT_TRUE(job->getProcessID());
    const QJsonArray checks = m_server.requestsTo("separation-status");
    ASSERT_FALSE(checks.isEmpty());
    EXPECT_EQ(checks.first()["path"].toString(),
              QStringLiteral("/separator/v1/tarnwicks/%1/").arg(*job->getProcessID()));
    // Stems are fetched without the token.
    for (const QJsonValue &stem : m_server.requestsTo("separation-stem")) {
        EXPECT_FALSE(stem["headers"].toObject().contains("authorization"));
    }
    EXPECT_EQ(m_server.requestCount("separation-upload"), 1);
}

TEST_F(SeparationExchange, ScriptedProgressReachesTheListenerWeighted)
{
    m_server.queue(
        {{"statusReplies",
          QJsonArray{QJsonObject{{"patch", QJsonObject{{"conversion_status", 0},
                                                       {"progress_percentage", 0}}}},
                     QJsonObject{{"patch", QJsonObject{{"conversion_status", 1},
                                                       {"progress_percentage", 10}}}},
                     QJsonObject{{"patch", QJsonObject{{"conversion_status", 2},
                                                       {"progress_percentage", 60}}}},
                     QJsonObject{{"patch", QJsonObject{{"conversion_status", 4},
                                                       {"progress_percentage", 90}}}}}}});
    auto job = makeJob();
    upload(*job);
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(m_recorder.count("complete"), 1);
    const std::vector<double> progress = m_recorder.progressValues();
    std::vector<double> processing;
    bool inProcessing = false;
    for (const auto &event : m_recorder.events()) {
        if (event.kind == "state") {
            inProcessing = event.state == Case::PROCESSING;
        } else if (event.kind == "progress" && inProcessing) {
            processing.push_back(event.progress);
        }
    }
    // The scripted replies, then the server's own "still running" (50 %) until the stems exist.
    const std::vector<double> scripted = {35.0, 35.0, 38.5, 56.0, 66.5};
    ASSERT_GE(processing.size(), scripted.size());
    EXPECT_EQ(std::vector<double>(processing.begin(), processing.begin() + 5), scripted);
    for (std::size_t i = scripted.size(); i < processing.size(); ++i) {
        EXPECT_EQ(processing[i], 52.5);
    }
    EXPECT_EQ(m_server.requestCount("separation-status"),
              static_cast<qsizetype>(processing.size()));
    EXPECT_EQ(progress.front(), 0.0);
    EXPECT_EQ(progress.back(), 100.0);
}

TEST_F(SeparationExchange, UploadFormPartByPart)
{
    TarnwickTest::HttpSink sink(TarnwickTest::HttpSink::Keep::Everything);
    sink.setReply(201, R"({"id": 1, "input_audio": "a", "original_file_name": "song.mp3",
                          "duration": "3.0", "tarnwick_infos": []})");
    qputenv("TARNWICK_SERVER_URL",
            QByteArray("http://127.0.0.1:") + QByteArray::number(sink.port()));
    auto job = makeJob(QString("T0k3n"));
    upload(*job);
    ASSERT_TRUE(waitForEnd());
    const QByteArray head = sink.head();
    EXPECT_TRUE(head.startsWith("POST /separator/v1/tarnwicks/upload/ HTTP/1.1\r\n"));
    EXPECT_TRUE(head.contains("\r\nAuthorization: Token T0k3n\r\n"));
    EXPECT_TRUE(head.contains("\r\nCookie: \r\n"));
    const QByteArray body = sink.body();
    const QByteArray boundary = "--" + body.left(body.indexOf("\r\n")).mid(2);
    std::vector<std::pair<QByteArray, QByteArray>> found; // disposition, content of text parts
    qsizetype at = 0;
    while ((at = body.indexOf(boundary + "\r\n", at)) >= 0) {
        at += boundary.size() + 2;
        const qsizetype headEnd = body.indexOf("\r\n\r\n", at);
        const qsizetype next = body.indexOf("\r\n" + boundary, headEnd);
        found.emplace_back(body.mid(at, headEnd - at), body.mid(headEnd + 4, next - headEnd - 4));
    }
    ASSERT_EQ(found.size(), 7u);
    EXPECT_TRUE(found[0].first.contains(
        R"(Content-Disposition: form-data; name="input_audio"; filename="converted_audio.mp3")"));
    EXPECT_TRUE(found[0].first.contains("Content-Type: audio/mp3"));
    EXPECT_GT(found[0].second.size(), 10000);
    EXPECT_TRUE(found[0].second.startsWith("ID3") || found[0].second.startsWith("\xff"));
    const std::vector<std::pair<const char *, QByteArray>> texts = {
        {"platform", "2"},
        {"is_recorded", "false"},
        {"original_file_format", "mp3"},
        {"original_file_size", "0.0"},
        {"original_file_name", "converted_audio.mp3"},
        {"bundle_id", "org.tarnwick.Tarnwick"}};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(found[i + 1].first,
                  QByteArray("Content-Disposition: form-data; name=\"") + texts[i].first + "\"");
        EXPECT_EQ(found[i + 1].second, texts[i].second) << texts[i].first;
    }
    EXPECT_FALSE(body.contains("upload_started_at"));
    EXPECT_FALSE(body.contains("pre_processing_time"));
    // An upload accepted with an empty list has no job id to follow.
    const auto *failure = m_recorder.lastFailure();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->error->kind(), ErrorType::Case::dataNotFound);
    EXPECT_EQ(sink.requestCount(), 1);
}

namespace {

struct FailureRow
{
    const char *name;
    std::function<void(SeparationStandIn &)> arrange;
    ErrorType::Case kind;
    QString description;
    QString title;
    QString subtitle;
    Case failedStep;
};

QJsonObject statusPatch(const QJsonObject &patch)
{
    return {{"statusReplies", QJsonArray{QJsonObject{{"patch", patch}}}}};
}

QJsonObject rawReply(const char *list, int status, const QString &body)
{
    return {{list, QJsonArray{QJsonObject{{"status", status}, {"body", body}}}}};
}

} // namespace

TEST_F(SeparationExchange, EveryFailureGivesItsErrorAndScreenTexts)
{
    const QString failed = "Processing Failed!";
    const QString generic = "Something went wrong.";
    const auto queue = [](QJsonObject replies) {
        return [replies](SeparationStandIn &server) { server.queue(replies); };
    };
    const auto fault = [](const char *endpoint, Fault settings) {
        return [endpoint, settings](SeparationStandIn &server) {
            Fault once = settings;
            once.times = 1;
            server.setFault(endpoint, once);
        };
    };
    const std::vector<FailureRow> rows = {
        {"upload 400 with a message",
         queue(rawReply("uploadReplies", 400, R"({"message": "File is too long."})")),
         ErrorType::Case::anyError, "File is too long.", failed, "File is too long.",
         Case::UPLOADING},
        {"upload 400 with another body", queue(rawReply("uploadReplies", 400, "<html>no</html>")),
         ErrorType::Case::anyError, "", failed, "", Case::UPLOADING},
        {"upload 500 without body", queue(rawReply("uploadReplies", 500, "")),
         ErrorType::Case::dataNotFound, "Data not found", failed, generic, Case::UPLOADING},
        {"upload 500 with body", queue(rawReply("uploadReplies", 500, R"({"detail": "x"})")),
         ErrorType::Case::anyError, "Internal Server Error", failed, "Internal Server Error",
         Case::UPLOADING},
        {"upload 200 instead of 201", queue(rawReply("uploadReplies", 200, R"({"id": 1})")),
         ErrorType::Case::anyError, "OK", failed, "OK", Case::UPLOADING},
        {"upload 201 with bad JSON", queue(rawReply("uploadReplies", 201, R"({"id": )")),
         ErrorType::Case::anyError, "", failed, "", Case::UPLOADING},
        {"upload 201 with an empty list",
         queue({{"uploadReplies",
                 QJsonArray{QJsonObject{
                     {"status", 201}, {"patch", QJsonObject{{"tarnwick_infos", QJsonArray()}}}}}}}),
         ErrorType::Case::dataNotFound, "Data not found", failed, generic, Case::UPLOADING},
        {"upload connection dropped", fault("separation-upload", Fault{0, false, 0, true, 1}),
         ErrorType::Case::dataNotFound, "Data not found", failed, generic, Case::UPLOADING},
        {"upload refused token", [](SeparationStandIn &) {}, ErrorType::Case::anyError, "", failed,
         "", Case::UPLOADING},
        {"status 404", queue(rawReply("statusReplies", 404, R"({"detail": "gone"})")),
         ErrorType::Case::anyError, "Response status code was unacceptable: 404.", failed,
         "Response status code was unacceptable: 404.", Case::PROCESSING},
        {"status 204", queue(rawReply("statusReplies", 204, "")), ErrorType::Case::anyError,
         "No Content", failed, "No Content", Case::PROCESSING},
        {"status without body", queue(rawReply("statusReplies", 200, "")),
         ErrorType::Case::notFound, "data not found", failed, generic, Case::PROCESSING},
        {"status as a list", queue(rawReply("statusReplies", 200, "[]")), ErrorType::Case::anyError,
         "", failed, "", Case::PROCESSING},
        {"status with malformed JSON", fault("separation-status", Fault{0, true, 0, false, 1}),
         ErrorType::Case::anyError, "", failed, "", Case::PROCESSING},
        {"server job failed", queue(statusPatch({{"conversion_status", 5}})),
         ErrorType::Case::processFailedTryAgain, "Processing failed, please try again.", failed,
         generic, Case::PROCESSING},
        {"no vocal address",
         queue(statusPatch({{"conversion_status", 3},
                            {"output_vocal_audio", QJsonValue::Null},
                            {"output_instrument_audio", QJsonValue::Null}})),
         ErrorType::Case::notFound, "outputVocalAudio not found", failed, generic,
         Case::PROCESSING},
        {"no music address",
         queue(statusPatch({{"conversion_status", 3},
                            {"output_vocal_audio", "http://127.0.0.1:9/v.mp3"},
                            {"output_instrument_audio", QJsonValue::Null}})),
         ErrorType::Case::notFound, "outputInstrumentAudio not found", failed, generic,
         Case::PROCESSING},
        {"a local file as the vocal address",
         queue(statusPatch({{"conversion_status", 3},
                            {"output_vocal_audio", "file:///etc/passwd"},
                            {"output_instrument_audio", "http://127.0.0.1:9/m.mp3"}})),
         ErrorType::Case::notFound, "outputVocalAudio not found", failed, generic,
         Case::PROCESSING},
        {"plain http to another machine",
         queue(statusPatch({{"conversion_status", 3},
                            {"output_vocal_audio", "http://192.0.2.1/v.mp3"},
                            {"output_instrument_audio", "http://127.0.0.1:9/m.mp3"}})),
         ErrorType::Case::notFound, "outputVocalAudio not found", failed, generic,
         Case::PROCESSING},
        {"stem 404", fault("separation-stem", Fault{404, false, 0, false, 1}),
         ErrorType::Case::anyError, "Response status code was unacceptable: 404.", failed,
         "Response status code was unacceptable: 404.", Case::DOWNLOADING_VOCAL},
        {"stem connection dropped", fault("separation-stem", Fault{0, false, 0, true, 1}),
         ErrorType::Case::anyError, "", failed, "", Case::DOWNLOADING_VOCAL},
        {"status check stalls", fault("separation-status", Fault{0, false, 4000, false, 1}),
         ErrorType::Case::anyError, "", failed, "", Case::PROCESSING},
    };
    for (const FailureRow &row : rows) {
        SCOPED_TRACE(row.name);
        m_recorder.clear();
        row.arrange(m_server);
        const bool wrongToken = std::string(row.name) == "upload refused token";
        auto job = makeJob(wrongToken ? QString("not-a-token") : m_server.token());
        upload(*job);
        ASSERT_TRUE(waitForEnd());
        ASSERT_EQ(m_recorder.count("failed"), 1);
        EXPECT_EQ(m_recorder.count("complete"), 0);
        const auto *failure = m_recorder.lastFailure();
        EXPECT_EQ(failure->state.kind(), row.failedStep);
        EXPECT_EQ(failure->error->kind(), row.kind);
        const QString description = failure->error->errorDescription();
        if (!row.description.isEmpty()) {
            EXPECT_EQ(description, row.description);
        } else {
            EXPECT_FALSE(description.trimmed().isEmpty());
        }
        EXPECT_FALSE(description.contains(m_server.token()));
        ProgressScreenViewModel screen;
        screen.onProcessFailed(*failure->error);
        EXPECT_EQ(screen.title(), row.title);
        EXPECT_EQ(screen.subtitle(), row.subtitle.isEmpty() ? description : row.subtitle);
        const auto published = m_recorder.eventsOf("state").back().state;
        EXPECT_EQ(published.error()->kind(), ErrorType::Case::anyError);
        EXPECT_EQ(published.error()->text(), description);
        EXPECT_TRUE(job->canRetryLastFailedState());
        EXPECT_FALSE(QFileInfo::exists(m_vocal));
        EXPECT_FALSE(QFileInfo::exists(m_vocal + ".part"));
    }
}

TEST_F(SeparationExchange, FailuresBeforeAnyRequest)
{
    struct Row
    {
        const char *name;
        std::optional<QString> token;
        QByteArray server;
        ErrorType::Case kind;
    };
    const std::vector<Row> rows = {
        {"no token", std::nullopt, {}, ErrorType::Case::authTokenNotFound},
        {"no valid address", m_server.token(), "http://", ErrorType::Case::URLNotInitialized},
        {"no server answering", m_server.token(), "http://127.0.0.1:9",
         ErrorType::Case::noResponseFromServer},
        {"token over plain http to another machine", m_server.token(), "http://192.0.2.1",
         ErrorType::Case::anyError},
    };
    const QByteArray standIn = qgetenv("TARNWICK_SERVER_URL");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        m_recorder.clear();
        if (!row.server.isEmpty()) {
            qputenv("TARNWICK_SERVER_URL", row.server);
        }
        auto job = makeJob(row.token);
        upload(*job);
        ASSERT_TRUE(waitForEnd(5000));
        const auto *failure = m_recorder.lastFailure();
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->error->kind(), row.kind);
        EXPECT_FALSE(failure->error->text().contains(m_server.token()));
        qputenv("TARNWICK_SERVER_URL", standIn);
    }
    EXPECT_EQ(m_server.requestCount("separation-upload"), 0);
}

namespace {

// Everything the listener heard after the cancel's own report.
std::vector<std::string> afterCancel(const JobRecorder &recorder)
{
    std::vector<std::string> later;
    bool seen = false;
    for (const auto &event : recorder.events()) {
        if (seen) {
            later.push_back(event.kind + ":" + event.state.caseIdentifier().toStdString());
        }
        seen = seen ||
               (event.kind == "failed" && event.error->kind() == ErrorType::Case::canceledByUser);
    }
    return later;
}

} // namespace

TEST_F(SeparationExchange, CancelInEveryServerStepStopsForGood)
{
    struct Row
    {
        const char *name;
        std::function<void(SeparationStandIn &)> arrange;
        Case cancelIn;
        int delayMs;
    };
    const auto stall = [](const char *endpoint) {
        return [endpoint](SeparationStandIn &server) {
            server.setFault(endpoint, Fault{0, false, 1500, false, -1});
        };
    };
    const std::vector<Row> rows = {
        {"during the upload", stall("separation-upload"), Case::UPLOADING, 50},
        {"while a status check waits", [](SeparationStandIn &) {}, Case::PROCESSING, 800},
        {"during a status request", stall("separation-status"), Case::PROCESSING, 50},
        {"during the vocal download", stall("separation-stem"), Case::DOWNLOADING_VOCAL, 50},
        {"during the music download", stall("separation-stem"), Case::DOWNLOADING_MUSIC, 50},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        m_recorder.clear();
        row.arrange(m_server);
        m_delayMs = row.delayMs;
        auto job = makeJob();
        job->setTransferTimeoutMs(20000);
        upload(*job);
        ASSERT_TRUE(waitForState(row.cancelIn));
        TarnwickTest::processEventsFor(row.cancelIn == Case::PROCESSING ? 200 : 300);
        const qint64 cancelledAt = m_recorder.now();
        job->cancelSeparating();
        ASSERT_TRUE(waitForState(Case::CANCELED, 1000));
        EXPECT_LT(m_recorder.now() - cancelledAt, 1000);
        TarnwickTest::processEventsFor(2000);
        EXPECT_EQ(afterCancel(m_recorder), (std::vector<std::string>{"state:CANCELED"}));
        const auto *failure = m_recorder.lastFailure();
        EXPECT_EQ(failure->state.kind(), row.cancelIn);
        EXPECT_EQ(m_recorder.count("complete"), 0);
        EXPECT_EQ(job->lastFailedState()->kind(), row.cancelIn);
        EXPECT_FALSE(QFileInfo::exists(m_music));
        EXPECT_FALSE(QFileInfo::exists(m_music + ".part"));
        if (row.cancelIn != Case::DOWNLOADING_MUSIC) {
            EXPECT_FALSE(QFileInfo::exists(m_vocal));
        }
        m_server.setFault("separation-stem", Fault{0, false, 0, false, 1});
        m_server.setFault("separation-status", Fault{0, false, 0, false, 1});
        m_server.setFault("separation-upload", Fault{0, false, 0, false, 1});
    }
}

TEST_F(SeparationExchange, RetryResumesAtTheFailedStep)
{
    // Cancelled while a check waits: the retry polls the same job, without a new upload.
    m_delayMs = 600;
    auto job = makeJob();
    upload(*job);
    ASSERT_TRUE(waitForState(Case::PROCESSING));
    job->cancelSeparating();
    ASSERT_TRUE(waitForState(Case::CANCELED));
    ASSERT_TRUE(job->canRetryLastFailedState());
    const qint64 id = *job->getProcessID();
    job->retryLastFailedState();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_recorder.count("complete"), 1);
    EXPECT_EQ(m_server.requestCount("separation-upload"), 1);
    for (const QJsonValue &check : m_server.requestsTo("separation-status")) {
        EXPECT_EQ(check["path"].toString(), QStringLiteral("/separator/v1/tarnwicks/%1/").arg(id));
    }
    EXPECT_EQ(m_server.requestCount("separation-stem"), 2);
    EXPECT_FALSE(job->canRetryLastFailedState());

    // The server lost the job: Retry uploads the prepared file once more.
    m_recorder.clear();
    m_delayMs = 50;
    auto second = makeJob();
    m_server.queue(statusPatch({{"conversion_status", 5}}));
    upload(*second);
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(m_recorder.lastFailure()->error->kind(), ErrorType::Case::processFailedTryAgain);
    EXPECT_EQ(second->lastFailedState()->kind(), Case::UPLOADING);
    const FilePathManager_QF &files = second->filePathManager();
    EXPECT_EQ(second->lastFailedState()->audioURL(), files.filePath(files.converted_audio));
    EXPECT_TRUE(files.directory().contains("/QUILLFERN_TEMP_FILES/"));
    m_recorder.clear();
    second->retryLastFailedState();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_recorder.count("complete"), 1);
    EXPECT_EQ(m_server.requestCount("separation-upload"), 3);
    for (const auto &step : m_recorder.eventsOf("step")) {
        EXPECT_TRUE(step.isRetry);
    }
}

TEST_F(SeparationExchange, RetryOfTheMusicDownloadKeepsTheVocalStem)
{
    m_server.setFault("separation-stem", Fault{0, false, 1000, false, -1});
    auto job = makeJob();
    job->setTransferTimeoutMs(20000);
    upload(*job);
    ASSERT_TRUE(waitForState(Case::DOWNLOADING_MUSIC));
    const QDateTime vocalTime = QFileInfo(m_vocal).lastModified();
    ASSERT_TRUE(vocalTime.isValid());
    job->cancelSeparating();
    m_server.setFault("separation-stem", Fault{0, false, 0, false, 1});
    ASSERT_TRUE(waitForState(Case::CANCELED));
    job->retryLastFailedState();
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(m_recorder.count("complete"), 1);
    EXPECT_EQ(QFileInfo(m_vocal).lastModified(), vocalTime);
    EXPECT_GT(probedSeconds(m_music), 2.5);
    EXPECT_EQ(m_server.requestCount("separation-upload"), 1);
}

TEST_F(SeparationExchange, StepAnalyticsOfOneJob)
{
    auto job = makeJob();
    upload(*job);
    ASSERT_TRUE(waitForEnd());
    using Status = AnalyticsHelper::State;
    std::vector<std::pair<std::string, Status>> steps;
    for (const auto &step : m_recorder.eventsOf("step")) {
        steps.emplace_back(step.state.firebaseKey().toStdString(), step.status);
        EXPECT_FALSE(step.isRetry);
        EXPECT_EQ(step.duration.has_value(), step.status != Status::STARTED);
        if (step.duration) {
            EXPECT_GE(*step.duration, 0.0);
        }
    }
    EXPECT_EQ(steps, (std::vector<std::pair<std::string, Status>>{
                         {"initializing", Status::STARTED},
                         {"initializing", Status::SUCCESS},
                         {"fetching_info", Status::STARTED},
                         {"fetching_info", Status::SUCCESS},
                         {"converting", Status::STARTED},
                         {"converting", Status::SUCCESS},
                         {"uploading", Status::STARTED},
                         {"uploading", Status::SUCCESS},
                         {"processing", Status::STARTED},
                         {"processing", Status::SUCCESS},
                         {"downloading_vocal", Status::STARTED},
                         {"downloading_vocal", Status::SUCCESS},
                         {"downloading_music", Status::STARTED},
                         {"downloading_music", Status::SUCCESS}}));
    // A cancelled job closes its step as CANCELLED, a failed one as FAILED.
    m_recorder.clear();
    m_server.queue(statusPatch({{"conversion_status", 5}}));
    auto failing = makeJob();
    upload(*failing);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_recorder.eventsOf("step").back().status, Status::FAILED);
    EXPECT_EQ(m_recorder.eventsOf("step").back().state.kind(), Case::PROCESSING);
    m_recorder.clear();
    auto cancelled = makeJob();
    m_server.setFault("separation-upload", Fault{0, false, 1000, false, 1});
    upload(*cancelled);
    ASSERT_TRUE(waitForState(Case::UPLOADING));
    cancelled->cancelSeparating();
    TarnwickTest::processEventsFor(300);
    EXPECT_EQ(m_recorder.eventsOf("step").back().status, Status::CANCELLED);
    EXPECT_EQ(m_recorder.eventsOf("step").back().state.kind(), Case::UPLOADING);
}

namespace {

// The paths of the status checks the server received after the first ones.
QStringList statusPathsAfter(const SeparationStandIn &server, qsizetype skipped)
{
    QStringList paths;
    const QJsonArray checks = server.requestsTo("separation-status");
    for (qsizetype i = skipped; i < checks.size(); ++i) {
        paths << checks[i]["path"].toString();
    }
    return paths;
}

QString statusPath(qint64 id)
{
    return QStringLiteral("/separator/v1/tarnwicks/%1/").arg(id);
}

} // namespace

TEST_F(SeparationExchange, SecondStartLeavesNothingOfTheFirstJob)
{
    struct Row
    {
        const char *name;
        Case startIn;
        // The first job's status check waits this long.
        int delayMs;
        // The held upload: the first job's, or the second's (so that the
        // first job's check would come due while the second one uploads).
        bool holdFirstUpload;
    };
    const std::vector<Row> rows = {
        {"while the first job's status check waits", Case::PROCESSING, 800, false},
        {"during the first job's upload", Case::UPLOADING, 50, true},
    };
    const auto holdUpload = [this] {
        m_server.setFault("separation-upload", Fault{0, false, 1500, false, 1});
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        m_recorder.clear();
        m_delayMs = row.delayMs;
        if (row.holdFirstUpload) {
            holdUpload();
        }
        const qsizetype uploadsBefore = m_server.requestCount("separation-upload");
        auto job = makeJob();
        upload(*job);
        const QString firstFolder = job->filePathManager().directory();
        ASSERT_TRUE(waitForState(row.startIn));
        // The first job's upload has reached the server.
        ASSERT_TRUE(TarnwickTest::waitUntil(
            [&] { return m_server.requestCount("separation-upload") == uploadsBefore + 1; }, 5000));
        const std::optional<qint64> firstID = job->getProcessID();
        const qsizetype checksBefore = m_server.requestCount("separation-status");
        const qsizetype stemsBefore = m_server.requestCount("separation-stem");
        if (!row.holdFirstUpload) {
            holdUpload();
        }
        m_recorder.clear();
        upload(*job);
        ASSERT_TRUE(waitForEnd());
        // Long enough for anything the first job left armed to come due.
        TarnwickTest::processEventsFor(2000);

        EXPECT_EQ(m_recorder.states(),
                  (std::vector<std::string>{"INITIALIZING", "FETCHING_INFO", "CONVERTING",
                                            "UPLOADING", "PROCESSING", "DOWNLOADING_VOCAL",
                                            "DOWNLOADING_MUSIC", "DONE"}));
        ASSERT_EQ(m_recorder.count("complete"), 1);
        EXPECT_EQ(m_recorder.count("failed"), 0);
        EXPECT_EQ(m_server.requestCount("separation-upload"), uploadsBefore + 2);
        EXPECT_EQ(m_server.requestCount("separation-stem"), stemsBefore + 2);
        ASSERT_TRUE(job->getProcessID());
        const qint64 secondID = *job->getProcessID();
        EXPECT_NE(firstID, std::optional<qint64>(secondID));
        const QStringList checks = statusPathsAfter(m_server, checksBefore);
        EXPECT_FALSE(checks.isEmpty());
        EXPECT_EQ(checks.count(statusPath(secondID)), checks.size())
            << checks.join(' ').toStdString();
        // The stems are the second job's, in its own folder; the first folder is gone.
        const auto complete = m_recorder.eventsOf("complete").front();
        EXPECT_EQ(complete.first, m_vocal);
        EXPECT_EQ(complete.second, m_music);
        EXPECT_NEAR(probedSeconds(m_vocal), 3.0, 0.2);
        EXPECT_NE(job->filePathManager().directory(), firstFolder);
        EXPECT_FALSE(QFileInfo::exists(firstFolder));
    }
}

TEST_F(SeparationExchange, JobsInOneProcessLeaveEachOtherAlone)
{
    auto first = makeJob();
    upload(*first);
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(m_recorder.count("complete"), 1);
    const QString firstVocal = m_vocal;
    const QString firstMusic = m_music;

    // Another job with its own runner, started twice: its first folder goes
    // with the new start, the finished job's stems stay.
    m_recorder.clear();
    Tarnwick::FFmpegWorkerService otherRunner;
    QuillfernViewModel second(&m_recorder, &otherRunner,
                              std::make_unique<QuillfernKit::QuillfernPropertyManager>(nullptr),
                              m_server.token());
    second.setStatusCheckDelayMs(m_delayMs);
    upload(second);
    const QString replaced = second.filePathManager().directory();
    ASSERT_TRUE(waitForState(Case::CONVERTING));
    m_recorder.clear();
    upload(second);
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(m_recorder.count("complete"), 1);
    EXPECT_FALSE(QFileInfo::exists(replaced));
    EXPECT_NE(QFileInfo(m_vocal).path(), QFileInfo(firstVocal).path());
    EXPECT_NEAR(probedSeconds(firstVocal), 3.0, 0.2);
    EXPECT_NEAR(probedSeconds(firstMusic), 3.0, 0.2);

    // Dropping the first job removes its folder only.
    const QString firstFolder = first->filePathManager().directory();
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(firstFolder));
    EXPECT_NEAR(probedSeconds(m_vocal), 3.0, 0.2);
    EXPECT_NEAR(probedSeconds(m_music), 3.0, 0.2);
}
