#include "DenoiseRecorder.h"
#include "DenoiseStandIn.h"
#include "HoldingRunner.h"
#include "HttpSink.h"
#include "ManualRetryTimer.h"
#include "MediaLevel.h"
#include "NoiseReducerPropertyManagerWrapper.h"
#include "NoiseReducerViewModel.h"
#include "NoisyMedia.h"
#include "QtWait.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

#include <fstream>

using namespace QuillfernKit;
using namespace DenoiseTest;
using Case = ProcessState::Case;
using Fault = TarnwickTest::ProcessingServerProcess::FaultSettings;
using Status = AnalyticsHelper::State;

namespace {

QJsonObject probe(const QString &path)
{
    return QJsonDocument::fromJson(
               QByteArray::fromStdString(TarnwickTest::TestMedia::probeJson(path.toStdString())))
        .object();
}

// The codec names of a file's streams, in order.
QStringList codecs(const QString &path)
{
    QStringList names;
    for (const QJsonValue &stream : probe(path).value("streams").toArray()) {
        names.append(stream.toObject().value("codec_name").toString());
    }
    return names;
}

// The checksums of a file's video packets, as they are stored.
QByteArray videoPackets(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.setStandardInputFile(QProcess::nullDevice());
    ffmpeg.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-i", path, "-map", "0:v", "-c",
                            "copy", "-f", "framemd5", "-"});
    ffmpeg.waitForFinished(60000);
    QByteArray sums;
    for (const QByteArray &line : ffmpeg.readAllStandardOutput().split('\n')) {
        if (!line.startsWith('#') && !line.isEmpty()) {
            sums += line.mid(line.lastIndexOf(',') + 1) + '\n';
        }
    }
    return sums;
}

// The form parts' dispositions, in the order of the body.
QStringList partNames(const QString &body)
{
    QStringList names;
    const QRegularExpression part("Content-Disposition: (form-data; name=\"[^\r]+)\r\n");
    for (const auto &match : part.globalMatch(body)) {
        names.append(match.captured(1));
    }
    return names;
}

Fault emptyReply(int status, int times)
{
    Fault fault;
    fault.status = status;
    fault.empty = true;
    fault.times = times;
    return fault;
}

Fault stall(int milliseconds)
{
    Fault fault;
    fault.delayMs = milliseconds;
    return fault;
}

class DenoiseJob : public testing::Test
{
protected:
    std::unique_ptr<NoiseReducerViewModel> makeJob(std::optional<QString> token)
    {
        auto job = std::make_unique<NoiseReducerViewModel>(
            &m_recorder, &m_runner,
            std::make_unique<QuillfernKit::NoiseReducerPropertyManager>(nullptr), std::move(token));
        job->setStatusCheckDelayMs(m_delayMs);
        job->setTransferTimeoutMs(20000);
        job->setRetryTimer(m_retryTimer);
        return job;
    }
    std::unique_ptr<NoiseReducerViewModel> makeJob() { return makeJob(m_server.token()); }

    QString wav() { return path(m_noisy.audio("noisy.wav", "wav")); }
    static QString path(const std::filesystem::path &file)
    {
        return QString::fromStdString(file.string());
    }

    // The published budgets of the UPLOADING states, in order.
    std::vector<int> uploadBudgets() const
    {
        std::vector<int> budgets;
        for (const auto &event : m_recorder.eventsOf("state")) {
            if (event.state.kind() == Case::UPLOADING) {
                budgets.push_back(event.state.maxRetryCount());
            }
        }
        return budgets;
    }

    // Every request the job's endpoints received.
    int jobRequests() const
    {
        int count = 0;
        for (const char *endpoint : {"denoise-upload", "denoise-status", "denoise-audio"}) {
            count += static_cast<int>(m_server.requestCount(endpoint));
        }
        return count;
    }

    TarnwickTest::TempFolder m_folder;
    TarnwickTest::TestMedia m_media{m_folder.path()};
    NoisyMedia m_noisy{m_media};
    DenoiseStandIn m_server;
    HoldingRunner m_runner;
    DenoiseRecorder m_recorder;
    std::shared_ptr<TarnwickTest::ManualRetryTimer> m_retryTimer =
        std::make_shared<TarnwickTest::ManualRetryTimer>();
    int m_delayMs = 50;
};

} // namespace

TEST_F(DenoiseJob, EveryKindOfInputComesBackAsAQuieterMp3)
{
    struct Row
    {
        QString input;
        QString uploadedName;
        QString reportedExtension;
    };
    const std::vector<Row> rows = {
        {path(m_noisy.audio("noisy.wav", "wav")), "converted_audio.mp3", "wav"},
        {path(m_noisy.audio("Voice.MP3", "mp3")), "converted_audio.mp3", "MP3"},
        {path(m_noisy.video("clip.mp4")), "splitted_audio.mp3", "mp4"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.input.toStdString());
        m_recorder.clear();
        auto job = makeJob();
        job->startDenoising(row.input);
        ASSERT_TRUE(m_recorder.waitForEnd());
        ASSERT_EQ(m_recorder.count("complete"), 1)
            << m_recorder.lastFailure()->error->errorDescription().toStdString();
        const QString output = m_recorder.eventsOf("complete").front().text;
        EXPECT_EQ(output, job->filePathManager().filePath("denoised_audio.mp3"));
        EXPECT_EQ(codecs(output), QStringList{"mp3"});
        const auto before = MediaLevel::meanVolume(row.input, 1.8);
        const auto after = MediaLevel::meanVolume(output, 1.8);
        ASSERT_TRUE(before && after);
        EXPECT_LE(*after, *before - 6.0);
        const auto analytics = m_recorder.eventsOf("analytics");
        ASSERT_FALSE(analytics.empty());
        EXPECT_EQ(analytics.front().text, "V3_INPUT_FILE_TYPE/Values");
        EXPECT_EQ(analytics.front().value, row.reportedExtension);

        const QJsonObject parts =
            m_server.requestsTo("denoise-upload").last().toObject().value("parts").toObject();
        EXPECT_EQ(parts.keys(),
                  (QStringList{"input_audio", "is_recorded", "original_file_format",
                               "original_file_name", "original_file_size", "platform"}));
        const QJsonObject file = parts.value("input_audio").toObject();
        EXPECT_EQ(file.value("filename").toString(), row.uploadedName);
        EXPECT_EQ(file.value("content_type").toString(), "audio/mp3");
        const QJsonObject download = m_server.requestsTo("denoise-audio").last().toObject();
        EXPECT_EQ(download.value("method").toString(), "GET");
        EXPECT_FALSE(download.value("headers").toObject().contains("authorization"));
        EXPECT_EQ(job->processState().kind(), Case::DONE);
    }
}

TEST_F(DenoiseJob, TheUploadFormHasSixPartsInTheirOrder)
{
    TarnwickTest::HttpSink sink(TarnwickTest::HttpSink::Keep::Everything);
    // Accepted without a record: there is no job to follow.
    sink.setReply(201, R"({"id": 1, "input_audio": "a", "original_file_name": "splitted_audio.mp3",
                          "duration": "3.0", "noise_reduction_infos": []})");
    qputenv("TARNWICK_SERVER_URL",
            QByteArray("http://127.0.0.1:") + QByteArray::number(sink.port()));
    auto job = makeJob(QString("T0k3n"));
    job->startDenoising(path(m_noisy.video("clip.mp4")));
    ASSERT_TRUE(m_recorder.waitForEnd());
    EXPECT_TRUE(sink.head().startsWith("POST /denoiser/v1/noise-reductions/upload/ HTTP/1.1\r\n"));
    EXPECT_TRUE(sink.head().contains("\r\nAuthorization: Token T0k3n\r\n"));
    EXPECT_TRUE(sink.head().contains("\r\nCookie: \r\n"));
    const QString body = QString::fromLatin1(sink.body());
    EXPECT_EQ(partNames(body),
              (QStringList{R"(form-data; name="input_audio"; filename="splitted_audio.mp3")",
                           R"(form-data; name="platform")", R"(form-data; name="is_recorded")",
                           R"(form-data; name="original_file_format")",
                           R"(form-data; name="original_file_size")",
                           R"(form-data; name="original_file_name")"}));
    for (const char *value : {"\r\n\r\n2\r\n", "\r\n\r\nfalse\r\n", "\r\n\r\nmp3\r\n",
                              "\r\n\r\n0.0\r\n", "\r\n\r\nsplitted_audio.mp3\r\n"}) {
        EXPECT_TRUE(body.contains(value)) << value;
    }
    ASSERT_NE(m_recorder.lastFailure(), nullptr);
    EXPECT_EQ(m_recorder.lastFailure()->error->kind(), ErrorType::Case::dataNotFound);
    EXPECT_EQ(sink.requestCount(), 1);
}

TEST_F(DenoiseJob, StepRecordsAndProgressOfAStraightJob)
{
    m_server.control({{"running", 1}, {"progress", 40}});
    auto job = makeJob();
    job->startDenoising(wav());
    ASSERT_TRUE(m_recorder.waitForEnd());
    ASSERT_EQ(m_recorder.count("complete"), 1) << testing::PrintToString(m_recorder.summary());

    std::vector<std::string> steps;
    for (const auto &event : m_recorder.eventsOf("step")) {
        steps.push_back(DenoiseRecorder::caseName(event.state.kind()) + " " +
                        AnalyticsHelper::text(event.status).toStdString());
        EXPECT_EQ(event.duration.has_value(), event.status != Status::STARTED);
        EXPECT_FALSE(event.isRetry);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "INITIALIZING STARTED", "INITIALIZING SUCCESS", "FETCHING_INFO STARTED",
                         "FETCHING_INFO SUCCESS", "CONVERTING STARTED", "CONVERTING SUCCESS",
                         "UPLOADING STARTED", "UPLOADING SUCCESS", "PROCESSING STARTED",
                         "PROCESSING SUCCESS", "DOWNLOADING STARTED", "DOWNLOADING SUCCESS"}));

    // Each percentage lies in the range of the state published before it.
    std::optional<ProcessState> current;
    bool sawRunning = false;
    for (const auto &event : m_recorder.events()) {
        if (event.kind == "state") {
            current = event.state;
        } else if (event.kind == "progress" && current) {
            EXPECT_GE(event.progress, current->alreadyDone());
            EXPECT_LE(event.progress, current->alreadyDone() + current->progressRatio());
            sawRunning = sawRunning || (current->kind() == Case::PROCESSING &&
                                        std::abs(event.progress - 57.0) < 1e-9);
        }
    }
    EXPECT_TRUE(sawRunning);
    const auto summary = m_recorder.summary();
    const auto complete = std::find(summary.begin(), summary.end(), "complete:");
    ASSERT_NE(complete, summary.end());
    // The completion first, then DONE (the download's last fractions may come between).
    const std::vector<std::string> tail(complete + 1, summary.end());
    ASSERT_GE(tail.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(tail.end() - 2, tail.end()),
              (std::vector<std::string>{"state:DONE", "progress:100"}));
    for (auto line = tail.begin(); line != tail.end() - 2; ++line) {
        EXPECT_EQ(*line, "progress:100");
    }
    EXPECT_FALSE(job->canRetryLastFailedState());
    job->retryLastFailedState();
    TarnwickTest::processEventsFor(200);
    EXPECT_EQ(m_recorder.lastState(), Case::DONE);
}

TEST_F(DenoiseJob, AFileOfNoKnownKindFailsAtOnce)
{
    const auto notes = m_folder.file("notes.txt");
    std::ofstream(notes) << "not media";
    auto job = makeJob();
    job->startDenoising(path(notes));
    TarnwickTest::processEventsFor(300);
    EXPECT_EQ(m_recorder.summary(),
              (std::vector<std::string>{"analytics:txt", "failed:NONE Unsupported or Invalid file.",
                                        "state:FAILED", "progress:0"}));
    EXPECT_FALSE(job->canRetryLastFailedState());
}

TEST_F(DenoiseJob, AutomaticRetriesWaitOneTwoThreeSeconds)
{
    m_server.setFault("denoise-upload", emptyReply(503, 3));
    auto job = makeJob();
    job->startDenoising(wav());
    ASSERT_TRUE(m_recorder.waitForEnd());
    EXPECT_EQ(m_recorder.count("complete"), 1);
    using std::chrono::milliseconds;
    EXPECT_EQ(m_retryTimer->delays(),
              (QList<milliseconds>{milliseconds(1000), milliseconds(2000), milliseconds(3000)}));
    EXPECT_EQ(uploadBudgets(), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(m_server.requestCount("denoise-upload"), 4);

    // Four answers without a body use the budget up.
    m_recorder.clear();
    m_server.setFault("denoise-upload", emptyReply(503, 4));
    auto second = makeJob();
    second->startDenoising(wav());
    ASSERT_TRUE(m_recorder.waitForEnd());
    EXPECT_EQ(uploadBudgets(), (std::vector<int>{3, 2, 1, 0}));
    ASSERT_NE(m_recorder.lastFailure(), nullptr);
    EXPECT_EQ(m_recorder.lastFailure()->error->kind(), ErrorType::Case::dataNotFound);
    const auto analytics = m_recorder.eventsOf("analytics");
    EXPECT_EQ(analytics.back().text, "V3_PROCESS_FAILURE_STATUS_CODE/Values");
    EXPECT_EQ(analytics.back().value, "503");

    // The resume has no automatic retry left.
    m_recorder.clear();
    m_server.setFault("denoise-upload", emptyReply(503, 1));
    second->retryLastFailedState();
    ASSERT_TRUE(m_recorder.waitForEnd());
    EXPECT_EQ(uploadBudgets(), (std::vector<int>{0}));
    EXPECT_EQ(m_recorder.lastFailure()->error->kind(), ErrorType::Case::dataNotFound);
}

TEST_F(DenoiseJob, StatusAndDownloadAreRetriedToo)
{
    m_server.setFault("denoise-status", emptyReply(429, 1));
    m_server.setFault("denoise-audio", emptyReply(502, 1));
    auto job = makeJob();
    job->startDenoising(wav());
    ASSERT_TRUE(m_recorder.waitForEnd());
    EXPECT_EQ(m_recorder.count("complete"), 1);
    using std::chrono::milliseconds;
    EXPECT_EQ(m_retryTimer->delays(),
              (QList<milliseconds>{milliseconds(1000), milliseconds(1000)}));
    std::vector<int> downloads;
    for (const auto &event : m_recorder.eventsOf("state")) {
        if (event.state.kind() == Case::DOWNLOADING) {
            downloads.push_back(event.state.maxRetryCount());
        }
    }
    EXPECT_EQ(downloads, (std::vector<int>{3, 2}));
}

TEST_F(DenoiseJob, CancelInEveryStepStopsForGood)
{
    struct Row
    {
        const char *name;
        Case cancelIn;
        HoldingRunner::Mode runner;
        const char *stalled;
        int statusDelayMs;
        bool video = false;
    };
    const std::vector<Row> rows = {
        {"while the file is read", Case::FETCHING_INFO, HoldingRunner::Mode::Hold, nullptr, 50},
        {"during the conversion", Case::CONVERTING, HoldingRunner::Mode::HoldWrites, nullptr, 50},
        {"during the extraction", Case::SPLITTING, HoldingRunner::Mode::HoldWrites, nullptr, 50,
         true},
        {"during the upload", Case::UPLOADING, HoldingRunner::Mode::Run, "denoise-upload", 50},
        {"while a status question waits", Case::PROCESSING, HoldingRunner::Mode::Run, nullptr,
         1500},
        {"during a status question", Case::PROCESSING, HoldingRunner::Mode::Run, "denoise-status",
         50},
        {"during the download", Case::DOWNLOADING, HoldingRunner::Mode::Run, "denoise-audio", 50},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        m_recorder.clear();
        m_runner.setMode(row.runner);
        if (row.stalled) {
            m_server.setFault(row.stalled, stall(2500));
        }
        m_delayMs = row.statusDelayMs;
        auto job = makeJob();
        job->startDenoising(row.video ? path(m_noisy.video("clip.mp4")) : wav());
        ASSERT_TRUE(m_recorder.waitForState(row.cancelIn));
        TarnwickTest::processEventsFor(300);
        const int before = jobRequests();
        const std::size_t seen = m_recorder.events().size();
        job->cancelDenoising();
        ASSERT_TRUE(m_recorder.waitForState(Case::CANCELED, 1000));
        TarnwickTest::processEventsFor(3000);
        const auto summary = m_recorder.summary();
        std::vector<std::string> later(summary.begin() + static_cast<std::ptrdiff_t>(seen),
                                       summary.end());
        later.erase(
            std::remove_if(later.begin(), later.end(),
                           [](const std::string &line) { return line.rfind("step:", 0) == 0; }),
            later.end());
        EXPECT_EQ(later,
                  (std::vector<std::string>{"failed:" + DenoiseRecorder::caseName(row.cancelIn) +
                                                " Operation Canceled by User!",
                                            "state:CANCELED"}));
        EXPECT_EQ(job->lastFailedState()->kind(), row.cancelIn);
        EXPECT_EQ(jobRequests(), before);
        EXPECT_FALSE(QFileInfo::exists(job->filePathManager().filePath("denoised_audio.mp3")));
        m_runner.setMode(HoldingRunner::Mode::Run);
        if (row.stalled) {
            m_server.setFault(row.stalled, Fault{0, false, 0, false, 1});
        }
    }
}

TEST_F(DenoiseJob, ResumeGoesOnFromTheStepThatStopped)
{
    // A job the server lost is uploaded again.
    m_server.control({{"statusReplies",
                       QJsonArray{QJsonObject{{"patch", QJsonObject{{"conversion_status", 5}}}}}}});
    auto job = makeJob();
    job->startDenoising(wav());
    ASSERT_TRUE(m_recorder.waitForEnd());
    EXPECT_EQ(m_recorder.lastFailure()->error->kind(), ErrorType::Case::processFailedTryAgain);
    EXPECT_EQ(m_recorder.eventsOf("analytics").back().value, "200");
    ASSERT_TRUE(job->lastFailedState());
    EXPECT_EQ(job->lastFailedState()->kind(), Case::UPLOADING);
    EXPECT_EQ(job->lastFailedState()->maxRetryCount(), 3);
    m_recorder.clear();
    job->retryLastFailedState();
    ASSERT_TRUE(m_recorder.waitForEnd());
    EXPECT_EQ(m_recorder.count("complete"), 1);
    EXPECT_EQ(m_server.requestCount("denoise-upload"), 2);
    for (const auto &event : m_recorder.eventsOf("step")) {
        EXPECT_TRUE(event.isRetry);
    }

    // A cancel while the server works: the retry asks again, without an upload.
    m_recorder.clear();
    m_server.control({{"running", 2}});
    auto second = makeJob();
    second->startDenoising(wav());
    ASSERT_TRUE(m_recorder.waitForState(Case::PROCESSING));
    second->cancelDenoising();
    ASSERT_TRUE(m_recorder.waitForState(Case::CANCELED));
    const qsizetype uploads = m_server.requestCount("denoise-upload");
    m_server.control({{"clear", true}});
    second->retryLastFailedState();
    ASSERT_TRUE(m_recorder.waitForEnd());
    EXPECT_EQ(m_recorder.count("complete"), 1);
    EXPECT_EQ(m_server.requestCount("denoise-upload"), uploads);

    // A failed download is fetched again.
    m_recorder.clear();
    Fault missing;
    missing.status = 404;
    missing.times = 1;
    m_server.setFault("denoise-audio", missing);
    auto third = makeJob();
    third->startDenoising(wav());
    ASSERT_TRUE(m_recorder.waitForEnd());
    EXPECT_EQ(m_recorder.lastFailure()->state.kind(), Case::DOWNLOADING);
    EXPECT_EQ(m_recorder.eventsOf("analytics").back().value, "404");
    m_recorder.clear();
    third->retryLastFailedState();
    ASSERT_TRUE(m_recorder.waitForEnd());
    EXPECT_EQ(m_recorder.count("complete"), 1);
}

TEST_F(DenoiseJob, TheMergedMovieKeepsThePictureAndTheJobStaysDone)
{
    const QString clip = path(m_noisy.video("clip.mp4"));
    auto job = makeJob();
    job->startDenoising(clip);
    ASSERT_TRUE(m_recorder.waitForEnd());
    const QString denoised = m_recorder.eventsOf("complete").front().text;
    m_recorder.clear();

    std::optional<QString> merged;
    int completions = 0;
    job->mergeAudioAndVideo(
        clip, denoised, [&](const std::optional<QString> &file, const std::optional<ErrorType> &) {
            ++completions;
            merged = file;
        });
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return completions > 0; }, 30000));
    ASSERT_TRUE(merged);
    EXPECT_EQ(QFileInfo(*merged).fileName(), "denoised_video.mov");
    const QJsonArray streams = probe(*merged).value("streams").toArray();
    ASSERT_EQ(streams.size(), 2);
    const QJsonArray inputStreams = probe(clip).value("streams").toArray();
    QJsonObject inputVideo;
    for (const QJsonValue &stream : inputStreams) {
        if (stream.toObject().value("codec_type") == "video") {
            inputVideo = stream.toObject();
        }
    }
    QJsonObject mergedVideo;
    for (const QJsonValue &stream : streams) {
        if (stream.toObject().value("codec_type") == "video") {
            mergedVideo = stream.toObject();
        }
    }
    EXPECT_EQ(mergedVideo.value("codec_name"), inputVideo.value("codec_name"));
    EXPECT_EQ(mergedVideo.value("width"), inputVideo.value("width"));
    EXPECT_EQ(mergedVideo.value("nb_frames"), inputVideo.value("nb_frames"));
    EXPECT_FALSE(videoPackets(clip).isEmpty());
    EXPECT_EQ(videoPackets(*merged), videoPackets(clip));
    for (const auto &event : m_recorder.eventsOf("progress")) {
        EXPECT_LE(event.progress, 100.0);
    }
    EXPECT_EQ(m_recorder.count("failed"), 0);
    EXPECT_EQ(job->processState().kind(), Case::DONE);

    // A merge without storage fails the export only, once.
    m_runner.setMode(HoldingRunner::Mode::Fail,
                     "av_interleaved_write_frame(): No space left on device");
    std::optional<ErrorType> error;
    completions = 0;
    job->mergeAudioAndVideo(
        clip, denoised,
        [&](const std::optional<QString> &file, const std::optional<ErrorType> &failure) {
            ++completions;
            merged = file;
            error = failure;
        });
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return completions > 0; }, 5000));
    TarnwickTest::processEventsFor(300);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(merged);
    EXPECT_EQ(error->errorDescription(),
              "Your device is running low on storage space. To continue, please free up some "
              "storage and then try again.");
    EXPECT_EQ(m_recorder.count("failed"), 0);
    EXPECT_EQ(m_recorder.count("state"), 0);
    EXPECT_EQ(job->processState().kind(), Case::DONE);
}

TEST_F(DenoiseJob, LeavingEndsTheJobWithoutAWord)
{
    m_server.control({{"running", -1}});
    auto job = makeJob();
    job->startDenoising(wav());
    ASSERT_TRUE(m_recorder.waitForState(Case::PROCESSING));
    TarnwickTest::processEventsFor(200);
    job.reset();
    const qsizetype questions = m_server.requestCount("denoise-status");
    const std::size_t events = m_recorder.events().size();
    TarnwickTest::processEventsFor(1500);
    EXPECT_EQ(m_server.requestCount("denoise-status"), questions);
    EXPECT_EQ(m_recorder.events().size(), events);
}
