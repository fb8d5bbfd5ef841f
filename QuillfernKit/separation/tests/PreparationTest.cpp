#include "FFmpegWorkerService.h"
#include "FilePathManager_QF.h"
#include "ProgressScreenViewModel.h"
#include "QtWait.h"
#include "QuillfernPropertyManagerWrapper.h"
#include "QuillfernViewModel.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include "JobRecorder.h"
#include "SeparationStandIn.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <fstream>

using namespace QuillfernKit;
using namespace SeparationTest;
using Case = QuillfernProcessState::Case;

namespace {

QJsonArray streamsOf(const QString &path)
{
    return QJsonDocument::fromJson(
               QByteArray::fromStdString(TarnwickTest::TestMedia::probeJson(path.toStdString())))
        .object()
        .value("streams")
        .toArray();
}

bool isMp3(const QString &path)
{
    const QJsonArray streams = streamsOf(path);
    return streams.size() == 1 &&
           streams.first().toObject().value("codec_name").toString() == "mp3";
}

class SeparationPreparation : public testing::Test
{
protected:
    std::unique_ptr<QuillfernViewModel> makeJob()
    {
        auto job = std::make_unique<QuillfernViewModel>(
            &m_recorder, &m_runner,
            std::make_unique<QuillfernKit::QuillfernPropertyManager>(nullptr), m_server.token());
        job->setStatusCheckDelayMs(50);
        return job;
    }

    QString file(const std::filesystem::path &path)
    {
        return QString::fromStdString(path.string());
    }

    bool waitForEnd(int timeoutMs = 30000) { return m_recorder.waitForEnd(timeoutMs); }
    bool waitForState(Case kind, int timeoutMs = 10000)
    {
        return m_recorder.waitForState(kind, timeoutMs);
    }

    TarnwickTest::TempFolder m_folder;
    TarnwickTest::TestMedia m_media{m_folder.path()};
    SeparationStandIn m_server;
    Tarnwick::FFmpegWorkerService m_runner;
    JobRecorder m_recorder;
};

} // namespace

TEST_F(SeparationPreparation, VideoWithSoundEndsWithTwoMp3StemsAndMergesBack)
{
    const QString video = file(m_media.mp4WithSound("clip.mp4", 3.0));
    auto job = makeJob();
    job->startSeparating(video);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(
        m_recorder.states(),
        (std::vector<std::string>{"INITIALIZING", "FETCHING_INFO", "SPLITTING", "UPLOADING",
                                  "PROCESSING", "DOWNLOADING_VOCAL", "DOWNLOADING_MUSIC", "DONE"}));
    ASSERT_EQ(m_recorder.count("complete"), 1);
    const auto complete = m_recorder.eventsOf("complete").front();
    const FilePathManager_QF &files = job->filePathManager();
    EXPECT_TRUE(files.directory().contains("/QUILLFERN_TEMP_FILES/"));
    EXPECT_EQ(complete.first, files.filePath(files.vocal_audio));
    EXPECT_EQ(complete.second, files.filePath(files.music_audio));
    EXPECT_TRUE(isMp3(complete.first));
    EXPECT_TRUE(isMp3(complete.second));
    const auto splitting = m_recorder.eventsOf("state")[2].state;
    EXPECT_TRUE(splitting.vocalOutputPath().endsWith("/vocal_video.mov"));
    EXPECT_TRUE(job->isVideo());
    const auto uploads = m_server.requestsTo("separation-upload");
    ASSERT_EQ(uploads.size(), 1);

    // The vocal stem under the picture.
    m_recorder.clear();
    int calls = 0;
    std::optional<QString> merged;
    job->mergeAudioAndVideo(
        video, complete.first,
        [&](const std::optional<QString> &output, const std::optional<ErrorType> &error) {
            ++calls;
            merged = output;
            EXPECT_FALSE(error);
        });
    EXPECT_EQ(job->processState().kind(), Case::NONE);
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return calls > 0; }, 20000));
    TarnwickTest::processEventsFor(300);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(merged);
    EXPECT_EQ(*merged, files.filePath(files.temp_video));
    const QJsonArray streams = streamsOf(*merged);
    ASSERT_EQ(streams.size(), 2);
    QStringList kinds;
    for (const QJsonValue &stream : streams) {
        kinds << stream["codec_type"].toString();
    }
    kinds.sort();
    EXPECT_EQ(kinds, (QStringList{"audio", "video"}));
    EXPECT_EQ(m_recorder.count("state"), 0);
    for (double progress : m_recorder.progressValues()) {
        EXPECT_GE(progress, 0.0);
        EXPECT_LE(progress, 100.0);
    }
}

TEST_F(SeparationPreparation, SilentVideoFailsWithoutAnAudioTrack)
{
    auto job = makeJob();
    job->startSeparating(file(m_media.silentVideo("silent.mp4")));
    ASSERT_TRUE(waitForEnd());
    const auto *failure = m_recorder.lastFailure();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(m_recorder.count("failed"), 1);
    EXPECT_EQ(failure->state.kind(), Case::SPLITTING);
    EXPECT_EQ(failure->error->kind(), ErrorType::Case::noAudioTrackFound);
    ProgressScreenViewModel screen;
    screen.onProcessFailed(*failure->error);
    EXPECT_EQ(screen.title(), "Extracting Audio Failed!");
    EXPECT_EQ(screen.subtitle(), "No Audio Found");
    EXPECT_EQ(job->lastFailedState()->kind(), Case::SPLITTING);
    EXPECT_EQ(m_server.requestCount("separation-upload"), 0);
}

TEST_F(SeparationPreparation, ExtensionDecidesBeforeAnythingRuns)
{
    struct Row
    {
        const char *name;
        bool accepted;
        const char *analyticsValue;
    };
    const std::vector<Row> rows = {
        {"tone.MP3", true, "MP3"}, {"tone.xyz", false, "xyz"}, {"tone", false, ""}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        m_recorder.clear();
        const QString path = file(m_media.generate(
            {"-f", "lavfi", "-i", "sine=duration=1", "-ac", "2", "-c:a", "libmp3lame", "-f", "mp3"},
            row.name));
        auto job = makeJob();
        job->startSeparating(path);
        ASSERT_TRUE(waitForEnd());
        const auto analytics = m_recorder.eventsOf("analytics");
        ASSERT_EQ(analytics.size(), 1u);
        EXPECT_EQ(analytics.front().first, "V3_INPUT_FILE_TYPE/Values");
        EXPECT_EQ(analytics.front().second, row.analyticsValue);
        EXPECT_EQ(m_recorder.count("complete"), row.accepted ? 1 : 0);
        if (!row.accepted) {
            EXPECT_EQ(m_recorder.lastFailure()->error->kind(),
                      ErrorType::Case::unsupportedOrInvalidFile);
            EXPECT_EQ(m_recorder.eventsOf("state").back().state.error()->kind(),
                      ErrorType::Case::unsupportedOrInvalidFile);
            EXPECT_FALSE(job->canRetryLastFailedState());
            EXPECT_EQ(m_recorder.count("step"), 0);
        }
    }
}

TEST_F(SeparationPreparation, UnreadableFileFailsTheProbeAndRetriesIt)
{
    const QString corrupt = file(m_media.corruptFile("broken.mp3"));
    auto job = makeJob();
    job->startSeparating(corrupt);
    ASSERT_TRUE(waitForEnd());
    const auto *failure = m_recorder.lastFailure();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->state.kind(), Case::FETCHING_INFO);
    EXPECT_EQ(failure->error->kind(), ErrorType::Case::ffmepgError);
    EXPECT_EQ(failure->error->title(), "Processing Failed!");
    EXPECT_FALSE(failure->error->command().isEmpty());
    for (const QString &argument : failure->error->command()) {
        EXPECT_FALSE(argument.startsWith("file:"));
    }
    ASSERT_EQ(job->lastFailedState()->kind(), Case::FETCHING_INFO);
    QFile marker(job->filePathManager().getFileURL("marker"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    m_recorder.clear();
    job->retryLastFailedState();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_recorder.states().front(), "FETCHING_INFO");
    EXPECT_EQ(m_recorder.count("failed"), 1);
    EXPECT_TRUE(QFileInfo::exists(marker.fileName()));
    EXPECT_TRUE(m_recorder.eventsOf("step").front().isRetry);
}

TEST_F(SeparationPreparation, CancelInEveryPreparationStepStopsForGood)
{
    // Ten minutes of sound take ffmpeg long enough to be caught running.
    const QString longSong = file(m_media.wavTone("long.wav", {440.0, 600.0, 44100, 2}));
    const QString longVideo =
        file(m_media.generate({"-f", "lavfi", "-i", "color=c=black:s=64x64:r=1:d=600", "-f",
                               "lavfi", "-i", "sine=duration=600", "-ac", "2", "-c:v", "libx264",
                               "-preset", "ultrafast", "-c:a", "pcm_s16le", "-shortest"},
                              "long.mov"));
    struct Row
    {
        QString input;
        Case cancelIn;
    };
    for (const Row &row : {Row{longSong, Case::CONVERTING}, Row{longVideo, Case::SPLITTING}}) {
        SCOPED_TRACE(row.input.toStdString());
        m_recorder.clear();
        auto job = makeJob();
        job->startSeparating(row.input);
        ASSERT_TRUE(waitForState(row.cancelIn, 30000));
        TarnwickTest::processEventsFor(300);
        const qint64 cancelledAt = m_recorder.now();
        job->cancelSeparating();
        ASSERT_TRUE(waitForState(Case::CANCELED, 1000));
        EXPECT_LT(m_recorder.now() - cancelledAt, 1000);
        TarnwickTest::processEventsFor(1500);
        const auto events = m_recorder.events();
        const auto cancelReport =
            std::find_if(events.begin(), events.end(),
                         [](const JobRecorder::Event &event) { return event.kind == "failed"; });
        ASSERT_NE(cancelReport, events.end());
        EXPECT_EQ(cancelReport->error->kind(), ErrorType::Case::canceledByUser);
        EXPECT_EQ(cancelReport->state.kind(), row.cancelIn);
        ASSERT_EQ(std::distance(cancelReport, events.end()), 2);
        EXPECT_EQ((cancelReport + 1)->state.kind(), Case::CANCELED);
        EXPECT_EQ(job->lastFailedState()->kind(), row.cancelIn);
    }
    EXPECT_EQ(m_server.requestCount("separation-upload"), 0);
}

namespace {

// A stand-in ffprobe that writes its process id and then sleeps, until the
// test ends.
class SleepingProbe
{
public:
    explicit SleepingProbe(const TarnwickTest::TempFolder &folder)
        : m_pidFile(folder.file("probe.pid")), m_script(folder.file("ffprobe"))
    {
        std::ofstream(m_script) << "#!/bin/sh\necho $$ > '" << m_pidFile.string()
                                << "'\nexec sleep 30\n";
        std::filesystem::permissions(m_script, std::filesystem::perms::owner_all);
        qputenv("TARNWICK_FFPROBE", QByteArray::fromStdString(m_script.string()));
    }
    ~SleepingProbe() { qunsetenv("TARNWICK_FFPROBE"); }

    // The sleeper's process id once it has started.
    std::optional<long> pid() const
    {
        long pid = 0;
        if (std::ifstream(m_pidFile) >> pid) {
            return pid;
        }
        return std::nullopt;
    }

    // Whether the sleeper still runs (a process not yet reaped counts as gone).
    bool isRunning() const
    {
        const auto id = pid();
        std::ifstream stat("/proc/" + std::to_string(id.value_or(0)) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const auto end = text.rfind(')');
        return id && end != std::string::npos && end + 2 < text.size() && text[end + 2] != 'Z';
    }

private:
    std::filesystem::path m_pidFile;
    std::filesystem::path m_script;
};

} // namespace

TEST_F(SeparationPreparation, SleepingProbeLeavesTheLoopRunningAndCancelEndsIt)
{
    const QString song = file(m_media.wavTone("song.wav"));
    SleepingProbe sleeper(m_folder);
    Tarnwick::FFmpegWorkerService runner;
    QuillfernViewModel job(&m_recorder, &runner,
                           std::make_unique<QuillfernKit::QuillfernPropertyManager>(nullptr),
                           m_server.token());
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start();
    QElapsedTimer clock;
    clock.start();
    job.startSeparating(song);
    EXPECT_LT(clock.elapsed(), 500);
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return sleeper.isRunning(); }, 5000));
    const int ticksAtProbe = ticks;
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return ticks >= ticksAtProbe + 20; }, 3000));
    EXPECT_TRUE(sleeper.isRunning());
    EXPECT_EQ(m_recorder.lastState(), Case::FETCHING_INFO);
    EXPECT_FALSE(m_recorder.finished());

    const qint64 cancelledAt = m_recorder.now();
    job.cancelSeparating();
    EXPECT_TRUE(TarnwickTest::waitUntil([&] { return !sleeper.isRunning(); }, 1000));
    ASSERT_TRUE(waitForState(Case::CANCELED, 1000));
    EXPECT_LT(m_recorder.now() - cancelledAt, 1000);
    TarnwickTest::processEventsFor(300);
    EXPECT_EQ(m_recorder.count("failed"), 1);
    EXPECT_EQ(m_recorder.lastState(), Case::CANCELED);
}

TEST_F(SeparationPreparation, CancelRightAfterTheStartStopsTheProbe)
{
    auto job = makeJob();
    job->startSeparating(file(m_media.wavTone("song.wav", {440.0, 60.0, 44100, 2})));
    job->cancelSeparating();
    ASSERT_TRUE(waitForState(Case::CANCELED, 1000));
    TarnwickTest::processEventsFor(1500);
    // Nothing was published yet when the cancel came, so there is no step to resume.
    EXPECT_EQ(m_recorder.states(), (std::vector<std::string>{"CANCELED"}));
    EXPECT_EQ(m_recorder.count("failed"), 1);
    EXPECT_EQ(m_recorder.count("progress"), 0);
    EXPECT_FALSE(job->canRetryLastFailedState());
    const auto steps = m_recorder.eventsOf("step");
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().state.kind(), Case::FETCHING_INFO);
    EXPECT_EQ(steps.back().status, AnalyticsHelper::State::CANCELLED);
    EXPECT_EQ(m_server.requestCount("separation-upload"), 0);
}

namespace {

// The real runner, except that runs writing to a chosen file fail as on a
// full disk.
class FullDiskRunner : public FFmpegWorkerProtocol
{
public:
    FullDiskRunner(FFmpegWorkerProtocol &runner, std::string fullFile)
        : m_runner(runner), m_fullFile(std::move(fullFile))
    {
    }
    void executeFFmpeg(const ArgumentList &arguments, Completion completion) override
    {
        const bool full = std::any_of(arguments.begin(), arguments.end(), [&](const auto &a) {
            return a.find(m_fullFile) != std::string::npos;
        });
        if (!full) {
            m_runner.executeFFmpeg(arguments, std::move(completion));
            return;
        }
        QTimer::singleShot(10, [completion] {
            completion(false, "av_interleaved_write_frame(): No space left on device\n");
        });
    }
    void executeFFprobe(const ArgumentList &arguments, Completion completion) override
    {
        m_runner.executeFFprobe(arguments, std::move(completion));
    }
    double getProgress() const override { return m_runner.getProgress(); }
    void cancel() override { m_runner.cancel(); }

private:
    FFmpegWorkerProtocol &m_runner;
    std::string m_fullFile;
};

} // namespace

TEST_F(SeparationPreparation, FullDiskFailsAsLowStorage)
{
    const QString video = file(m_media.mp4WithSound("clip.mp4", 2.0));
    FullDiskRunner runner(m_runner, "temp_video.mov");
    QuillfernViewModel job(&m_recorder, &runner,
                           std::make_unique<QuillfernKit::QuillfernPropertyManager>(nullptr),
                           m_server.token());
    job.setStatusCheckDelayMs(50);
    job.startSeparating(video);
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(m_recorder.count("complete"), 1);
    m_recorder.clear();
    int calls = 0;
    std::optional<ErrorType> error;
    job.mergeAudioAndVideo(
        video, video, [&](const std::optional<QString> &output, const std::optional<ErrorType> &e) {
            ++calls;
            error = e;
            EXPECT_FALSE(output);
        });
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return calls > 0; }, 5000));
    TarnwickTest::processEventsFor(300);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorType::Case::lowStorage);
    EXPECT_EQ(m_recorder.lastFailure()->error->kind(), ErrorType::Case::lowStorage);

    // A conversion on a full disk: low storage, not "Unable to convert the file".
    m_recorder.clear();
    FullDiskRunner convertRunner(m_runner, "converted_audio.mp3");
    QuillfernViewModel audioJob(&m_recorder, &convertRunner,
                                std::make_unique<QuillfernKit::QuillfernPropertyManager>(nullptr),
                                m_server.token());
    audioJob.startSeparating(file(m_media.wavTone("song.wav")));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_recorder.count("failed"), 1);
    EXPECT_EQ(m_recorder.lastFailure()->state.kind(), Case::CONVERTING);
    EXPECT_EQ(m_recorder.lastFailure()->error->kind(), ErrorType::Case::lowStorage);
}

TEST_F(SeparationPreparation, MergeCompletesOnceInEveryOutcome)
{
    // An audio job has no picture to merge under.
    const QString song = file(m_media.mp3Tone("song.mp3", {440.0, 1.0, 44100, 2}));
    auto audioJob = makeJob();
    audioJob->startSeparating(song);
    ASSERT_TRUE(waitForEnd());
    int calls = 0;
    std::optional<ErrorType> error;
    const auto record = [&](const std::optional<QString> &, const std::optional<ErrorType> &e) {
        ++calls;
        error = e;
    };
    audioJob->mergeAudioAndVideo(song, song, record);
    TarnwickTest::processEventsFor(200);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorType::Case::notFound);

    // A cancelled merge still completes, once, as cancelled.
    const QString video =
        file(m_media.generate({"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=30:duration=120",
                               "-f", "lavfi", "-i", "sine=duration=120", "-c:v", "libx264",
                               "-preset", "ultrafast", "-c:a", "aac", "-shortest"},
                              "long.mp4"));
    const QString longStem = file(m_media.wavTone("stem.wav", {220.0, 120.0, 44100, 2}));
    auto videoJob = makeJob();
    videoJob->startSeparating(video);
    ASSERT_TRUE(waitForState(Case::UPLOADING, 60000));
    ASSERT_TRUE(waitForEnd(60000));
    calls = 0;
    error.reset();
    videoJob->mergeAudioAndVideo(video, longStem, record);
    TarnwickTest::processEventsFor(100);
    videoJob->cancelSeparating();
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return calls > 0; }, 5000));
    TarnwickTest::processEventsFor(500);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorType::Case::canceledByUser);
}

TEST_F(SeparationPreparation, RunnerWithoutFFmpegFailsOnce)
{
    qputenv("TARNWICK_FFMPEG", "/nonexistent/ffmpeg");
    qputenv("TARNWICK_FFPROBE", "/nonexistent/ffprobe");
    Tarnwick::FFmpegWorkerService brokenRunner;
    QuillfernViewModel job(&m_recorder, &brokenRunner,
                           std::make_unique<QuillfernKit::QuillfernPropertyManager>(nullptr),
                           m_server.token());
    job.startSeparating(file(m_media.mp3Tone("song.mp3", {440.0, 1.0, 44100, 2})));
    const bool ended = waitForEnd(5000);
    qunsetenv("TARNWICK_FFMPEG");
    qunsetenv("TARNWICK_FFPROBE");
    ASSERT_TRUE(ended);
    TarnwickTest::processEventsFor(500);
    EXPECT_EQ(m_recorder.count("failed"), 1);
    EXPECT_EQ(m_recorder.lastFailure()->state.kind(), Case::FETCHING_INFO);
}
