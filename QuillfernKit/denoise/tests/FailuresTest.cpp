#include "DenoiseRecorder.h"
#include "DenoiseStandIn.h"
#include "HoldingRunner.h"
#include "NoiseReducerPropertyManagerWrapper.h"
#include "NoiseReducerViewModel.h"
#include "NoisyMedia.h"
#include "ProgressScreenViewModel.h"
#include "QtWait.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <functional>

using namespace QuillfernKit;
using namespace DenoiseTest;
using Case = ProcessState::Case;
using Fault = TarnwickTest::ProcessingServerProcess::FaultSettings;

namespace {

const QString lowStorage = "Your device is running low on storage space. To continue, please "
                           "free up some storage and then try again.";

QJsonObject canned(const char *list, QJsonObject reply)
{
    return {{list, QJsonArray{reply}}};
}

QJsonObject statusPatch(QJsonObject patch)
{
    return canned("statusReplies", {{"patch", patch}});
}

class DenoiseFailures : public testing::Test
{
protected:
    TarnwickTest::TempFolder m_folder;
    TarnwickTest::TestMedia m_media{m_folder.path()};
    NoisyMedia m_noisy{m_media};
    DenoiseStandIn m_server;
    HoldingRunner m_runner;
    DenoiseRecorder m_recorder;
};

} // namespace

// Each failure: the step reported, the error's text, what the progress
// screen shows, and the status event that follows it.
TEST_F(DenoiseFailures, EveryFailureGivesItsErrorScreenTextsAndEvent)
{
    struct Row
    {
        const char *name;
        std::function<std::filesystem::path()> input;
        std::function<void()> arrange;
        bool withToken;
        Case step;
        QString error;
        QString title;
        QString subtitle;
        QString event;
    };
    const auto wav = [this] { return m_noisy.audio("noisy.wav", "wav"); };
    const auto nothing = [] {};
    const auto control = [this](QJsonObject request) {
        return [this, request] { m_server.control(request); };
    };
    const auto fault = [this](const char *endpoint, int status) {
        return [this, endpoint, status] {
            Fault once;
            once.status = status;
            once.times = 1;
            m_server.setFault(endpoint, once);
        };
    };
    const std::vector<Row> rows = {
        {"a video without sound",
         [this] { return m_media.silentVideo("silent.mp4"); },
         nothing,
         true,
         Case::SPLITTING,
         "No Audio Found",
         "Processing Failed!",
         "Something went wrong.",
         {}},
        {"a file no probe can read",
         [this] { return m_media.corruptFile("broken.mp3"); },
         nothing,
         true,
         Case::FETCHING_INFO,
         "Error! : Failed to fetch file info",
         "Failed to fetch file info",
         "Processing Failed!",
         {}},
        {"no storage left for the conversion",
         wav,
         [this] {
             m_runner.setMode(HoldingRunner::Mode::FailWrites,
                              "Error writing trailer: No space left on device");
         },
         true,
         Case::CONVERTING,
         lowStorage,
         "Processing Failed!",
         lowStorage,
         {}},
        {"no account",
         wav,
         nothing,
         false,
         Case::UPLOADING,
         "Authentication Token not found. Sign in to continue",
         "Processing Failed!",
         "Something went wrong.",
         {}},
        {"the upload refused with a message", wav,
         control(
             canned("uploadReplies", {{"status", 400}, {"body", R"({"message": "bad form"})"}})),
         true, Case::UPLOADING, "bad form", "Processing Failed!", "bad form", "400"},
        {"the upload answered 200", wav,
         control(canned("uploadReplies", {{"status", 200}, {"body", "{}"}})), true, Case::UPLOADING,
         "OK", "Processing Failed!", "OK", "200"},
        {"the upload created no record", wav,
         control(canned(
             "uploadReplies",
             {{"status", 201}, {"body", R"({"id": 1, "input_audio": "a", "original_file_name": "b",
                                      "duration": "0", "noise_reduction_infos": []})"}})),
         true, Case::UPLOADING, "Data not found", "Processing Failed!", "Something went wrong.",
         "201"},
        {"a status of 204", wav, control(canned("statusReplies", {{"status", 204}, {"body", ""}})),
         true, Case::PROCESSING, "No Content", "Processing Failed!", "No Content", "204"},
        {"a status without a body", wav,
         control(canned("statusReplies", {{"status", 200}, {"body", ""}})), true, Case::PROCESSING,
         "checkStatus success data not found", "Processing Failed!", "Something went wrong.",
         "200"},
        {"a status question the server does not know", wav, fault("denoise-status", 404), true,
         Case::PROCESSING, "Response status code was unacceptable: 404.", "Processing Failed!",
         "Response status code was unacceptable: 404.", "404"},
        {"the server's job failed", wav, control(statusPatch({{"conversion_status", 5}})), true,
         Case::PROCESSING, "Processing failed, please try again.", "Processing Failed!",
         "Something went wrong.", "200"},
        {"done without audio", wav,
         control(statusPatch({{"conversion_status", 3}, {"output_audio", QJsonValue::Null}})), true,
         Case::PROCESSING, "outputAudio not found or invalid", "Processing Failed!",
         "Something went wrong.", "200"},
        {"done with a remote plain-http address", wav,
         control(statusPatch(
             {{"conversion_status", 3}, {"output_audio", "http://example.com/denoised.mp3"}})),
         true, Case::PROCESSING, "outputAudio not found or invalid", "Processing Failed!",
         "Something went wrong.", "200"},
        {"the audio gone", wav, fault("denoise-audio", 404), true, Case::DOWNLOADING,
         "Response status code was unacceptable: 404.", "Processing Failed!",
         "Response status code was unacceptable: 404.", "404"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        m_recorder.clear();
        m_server.control({{"clear", true}});
        m_runner.setMode(HoldingRunner::Mode::Run);
        const auto input = QString::fromStdString(row.input().string());
        row.arrange();
        const qsizetype downloads = m_server.requestCount("denoise-audio");
        NoiseReducerViewModel job(
            &m_recorder, &m_runner,
            std::make_unique<QuillfernKit::NoiseReducerPropertyManager>(nullptr),
            row.withToken ? std::optional(m_server.token()) : std::nullopt);
        job.setStatusCheckDelayMs(50);
        job.startDenoising(input);
        ASSERT_TRUE(m_recorder.waitForEnd());
        const auto *failure = m_recorder.lastFailure();
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(m_recorder.count("failed"), 1);
        EXPECT_EQ(m_recorder.count("complete"), 0);
        EXPECT_EQ(failure->state.kind(), row.step);
        EXPECT_EQ(failure->error->errorDescription(), row.error);
        ProgressScreenViewModel screen;
        screen.onProcessFailed(*failure->error);
        EXPECT_EQ(screen.title(), row.title);
        EXPECT_EQ(screen.subtitle(), row.subtitle);
        const auto analytics = m_recorder.eventsOf("analytics");
        const bool eventSent = analytics.back().text == "V3_PROCESS_FAILURE_STATUS_CODE/Values";
        EXPECT_EQ(eventSent ? analytics.back().value : QString(), row.event);
        EXPECT_TRUE(job.canRetryLastFailedState());
        if (failure->error->kind() == ErrorType::Case::ffmepgError) {
            // The probe's own argument list, with the input's plain path last.
            EXPECT_EQ(failure->error->command().mid(0, 3),
                      (QStringList{"-v", "error", "-show_format"}));
            EXPECT_EQ(failure->error->command().last(), input);
        }
        if (QString(row.name).contains("plain-http")) {
            EXPECT_EQ(m_server.requestCount("denoise-audio"), downloads);
        }
    }
}

TEST_F(DenoiseFailures, WithoutItsEngineOrRunnerTheJobFailsBeforeAnyRun)
{
    const auto input = QString::fromStdString(m_noisy.audio("noisy.wav", "wav").string());
    NoiseReducerViewModel withoutEngine(&m_recorder, &m_runner, nullptr, m_server.token());
    withoutEngine.startDenoising(input);
    ASSERT_TRUE(m_recorder.waitForEnd(5000));
    EXPECT_EQ(m_recorder.lastFailure()->state.kind(), Case::FETCHING_INFO);
    EXPECT_EQ(m_recorder.lastFailure()->error->errorDescription(),
              "Object infoRetrieveCommand not found");
    EXPECT_TRUE(m_runner.runs().empty());

    m_recorder.clear();
    NoiseReducerViewModel withoutRunner(
        &m_recorder, nullptr, std::make_unique<QuillfernKit::NoiseReducerPropertyManager>(nullptr),
        m_server.token());
    withoutRunner.startDenoising(input);
    ASSERT_TRUE(m_recorder.waitForEnd(5000));
    EXPECT_EQ(m_recorder.lastFailure()->error->errorDescription(), "Object ffmpegWorker not found");
}
