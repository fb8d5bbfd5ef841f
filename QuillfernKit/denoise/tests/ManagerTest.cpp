#include "DenoiseStandIn.h"
#include "HoldingRunner.h"
#include "MediaLevel.h"
#include "NetworkReachability.h"
#include "NoiseReducerPropertyManagerWrapper.h"
#include "NoisyMedia.h"
#include "OnlineDenoiseManager.h"
#include "QtWait.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <functional>
#include <utility>

using namespace QuillfernKit;
using namespace DenoiseTest;
using Case = ProcessState::Case;

namespace {

class FakeReachability : public TarnwickPlatform::NetworkReachability
{
public:
    bool isReachable(const QUrl &) override
    {
        ++questions;
        return reachable;
    }
    bool reachable = true;
    int questions = 0;
};

class Screen : public QObject, public DenoiseManagerDelegate
{
public:
    void onProgress(float progress) override { progresses.push_back(progress); }
    void onStateChange(const ProcessState &state) override { states.push_back(state.kind()); }
    void onDenoiseFailed(const ErrorType &error) override
    {
        failures.push_back(error);
        if (afterFailure) {
            std::exchange(afterFailure, nullptr)();
        }
    }
    void onDenoiseCompleted(const QString &outputPath) override { completed.push_back(outputPath); }
    void logDenoiseStep(const ProcessState &, AnalyticsHelper::State, std::optional<double>,
                        bool) override
    {
        ++steps;
    }

    std::vector<float> progresses;
    std::vector<Case> states;
    std::vector<ErrorType> failures;
    std::vector<QString> completed;
    int steps = 0;
    // Run once, inside the next failure report.
    std::function<void()> afterFailure;
};

class Usage : public DenoiseUsageReporter
{
public:
    void sendPlayedAfterDenoise(std::optional<qint64> processID) override
    {
        sent.push_back(processID);
    }
    std::vector<std::optional<qint64>> sent;
};

class Engine : public UserInterfaceUpdateProtocol
{
public:
    void showError(const QString &title, const QString &message) override
    {
        reports.push_back(title + " / " + message);
    }
    std::vector<QString> reports;
};

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DenoiseManager : public testing::Test
{
protected:
    OnlineDenoiseManager::Collaborators collaborators()
    {
        OnlineDenoiseManager::Collaborators parts;
        parts.reachability = &m_reachability;
        parts.readToken = [this] {
            ++m_tokenReads;
            return m_token;
        };
        parts.requestGuestAccount = [this] { ++m_guestRequests; };
        parts.prepareJob = [](NoiseReducerViewModel &job) { job.setStatusCheckDelayMs(50); };
        parts.usageReporter = &m_usage;
        return parts;
    }

    QString file(const std::string &name)
    {
        const auto path = m_folder.file(name);
        writeFile(QString::fromStdString(path.string()), "data");
        return QString::fromStdString(path.string());
    }

    TarnwickTest::TempFolder m_folder;
    TarnwickTest::TestMedia m_media{m_folder.path()};
    NoisyMedia m_noisy{m_media};
    HoldingRunner m_runner;
    FakeReachability m_reachability;
    Usage m_usage;
    std::optional<QString> m_token = QStringLiteral("token");
    int m_tokenReads = 0;
    int m_guestRequests = 0;
    Screen m_screen;
};

} // namespace

TEST_F(DenoiseManager, OfflineTheStartFailsOnceWithoutReadingTheToken)
{
    m_reachability.reachable = false;
    OnlineDenoiseManager manager(&m_runner, collaborators());
    manager.startDenoise(file("song.mp3"), &m_screen);
    TarnwickTest::processEventsFor(200);
    ASSERT_EQ(m_screen.failures.size(), 1u);
    EXPECT_EQ(m_screen.failures.front().kind(), ErrorType::Case::noInternetConnection);
    EXPECT_EQ(m_tokenReads, 0);
    EXPECT_EQ(manager.noiseReducerViewModel(), nullptr);
    EXPECT_TRUE(m_screen.states.empty());
}

TEST_F(DenoiseManager, WithoutAnAccountAGuestIsAskedForAndTheNextStartRuns)
{
    DenoiseStandIn server;
    m_token.reset();
    OnlineDenoiseManager manager(&m_runner, collaborators());
    const QString song = QString::fromStdString(m_noisy.audio("song.wav", "wav").string());
    manager.startDenoise(song, &m_screen);
    TarnwickTest::processEventsFor(100);
    ASSERT_EQ(m_screen.failures.size(), 1u);
    EXPECT_EQ(m_screen.failures.front().errorDescription(),
              "Object noiseReducerViewModel not found");
    EXPECT_EQ(m_guestRequests, 1);
    EXPECT_EQ(manager.noiseReducerViewModel(), nullptr);

    m_token = server.token();
    manager.startDenoise(song, &m_screen);
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return !m_screen.completed.empty(); }, 30000));
    EXPECT_EQ(m_screen.failures.size(), 1u);
    EXPECT_EQ(m_screen.states.back(), Case::DONE);
    EXPECT_EQ(m_screen.steps, 12);
    EXPECT_FLOAT_EQ(m_screen.progresses.back(), 100.0f);
    EXPECT_TRUE(QFileInfo(m_screen.completed.front()).isFile());

    // The one usage record goes with the job's server id.
    manager.logPlayedAfterDenoise();
    TarnwickTest::processEventsFor(50);
    ASSERT_EQ(m_usage.sent.size(), 1u);
    EXPECT_EQ(m_usage.sent.front(), manager.noiseReducerViewModel()->getProcessID());
    EXPECT_TRUE(m_usage.sent.front().has_value());
}

TEST_F(DenoiseManager, TheInputsKindComesFromItsExtension)
{
    struct Row
    {
        const char *name;
        std::optional<FileType> type;
    };
    for (const Row &row : std::vector<Row>{{"clip.MOV", FileType::Video},
                                           {"clip.ts", FileType::Video},
                                           {"song.Mp3", FileType::Audio},
                                           {"notes.txt", std::nullopt},
                                           {"no-extension", std::nullopt}}) {
        EXPECT_EQ(OnlineDenoiseManager::getFileType(row.name), row.type) << row.name;
    }

    OnlineDenoiseManager manager(&m_runner, collaborators());
    manager.startDenoise(file("notes.txt"), &m_screen);
    TarnwickTest::processEventsFor(200);
    ASSERT_EQ(m_screen.failures.size(), 1u);
    EXPECT_EQ(m_screen.failures.front().kind(), ErrorType::Case::initializationFailed);
    ASSERT_NE(manager.noiseReducerViewModel(), nullptr);
    EXPECT_EQ(manager.noiseReducerViewModel()->processState().kind(), Case::NONE);
    EXPECT_FALSE(manager.inputFileType());
    EXPECT_TRUE(m_screen.states.empty());
}

TEST_F(DenoiseManager, OnlyTheScreensReportsArePassedOn)
{
    OnlineDenoiseManager manager(&m_runner, collaborators());
    // Before any start passed the type check, a completion is not passed on.
    manager.onComplete("/tmp/denoised_audio.mp3");
    manager.logAnalytics("V3_INPUT_FILE_TYPE", "Values", "wav");
    manager.startDenoise(file("notes.txt"), &m_screen);
    manager.onComplete("/tmp/denoised_audio.mp3");
    manager.onFailed(ProcessState(Case::CONVERTING), ErrorType(ErrorType::Case::dataNotFound));
    // The engine's error report reaches the screen as a cancel.
    QuillfernKit::NoiseReducerPropertyManager::showError(nullptr, nullptr);
    EXPECT_TRUE(m_screen.completed.empty());
    ASSERT_EQ(m_screen.failures.size(), 3u);
    EXPECT_EQ(m_screen.failures[1].kind(), ErrorType::Case::dataNotFound);
    EXPECT_EQ(m_screen.failures[2].kind(), ErrorType::Case::canceledByUser);

    manager.logPlayedAfterDenoise();
    TarnwickTest::processEventsFor(50);
    ASSERT_EQ(m_usage.sent.size(), 1u);
    EXPECT_FALSE(m_usage.sent.front().has_value());
}

TEST_F(DenoiseManager, TheBoostedCopyReplacesTheEarlierOneInOneStep)
{
    OnlineDenoiseManager manager(&m_runner, collaborators());
    const QString lower = manager.boostedOutputPath("mp3");
    const QString upper = manager.boostedOutputPath("MP3");
    EXPECT_TRUE(lower.endsWith("/nr_online_output_boosted.mp3"));
    EXPECT_TRUE(upper.endsWith("/nr_online_output_boosted.MP3"));
    EXPECT_NE(lower, upper);
    EXPECT_TRUE(manager.boostedOutputPath("").endsWith("/nr_online_output_boosted."));
    EXPECT_TRUE(lower.contains("/Audio_Files/"));

    struct Row
    {
        const char *name;
        bool boosted;
        bool fileThere;
        bool placed;
        QByteArray afterwards;
    };
    const std::vector<Row> rows = {
        {"a first boost", true, true, true, "first"},
        {"a second boost over it", true, true, true, "second"},
        {"a failed boost touches nothing", false, true, false, "second"},
        {"a copy that cannot be moved", true, false, false, "second"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString boostedFile = m_folder.file("volume_boosted_video.mp3").c_str();
        if (row.fileThere) {
            writeFile(boostedFile, row.afterwards == "second" && row.boosted ? "second" : "first");
        } else {
            QFile::remove(boostedFile);
        }
        std::optional<bool> result;
        QString destination;
        manager.moveBoostedOutput(row.boosted, boostedFile, "/x/denoised_audio.mp3",
                                  [&](bool placed, const QString &path) {
                                      result = placed;
                                      destination = path;
                                  });
        ASSERT_TRUE(result);
        EXPECT_EQ(*result, row.placed);
        EXPECT_EQ(destination, lower);
        EXPECT_EQ(contentOf(lower), row.afterwards);
    }
}

TEST_F(DenoiseManager, TheBoosterScalesTheSoundByTheGain)
{
    OnlineDenoiseManager manager(&m_runner, collaborators());
    // Lossless, so that the level changes by the gain alone.
    const QString song = QString::fromStdString(
        m_media.wavTone("Tone.WAV", TarnwickTest::ToneOptions{440.0, 2.0}).string());
    const auto original = MediaLevel::meanVolume(song);
    ASSERT_TRUE(original);
    struct Row
    {
        double gain;
        double expectedChange;
    };
    for (const Row &row : std::vector<Row>{{1.5, 20 * std::log10(1.5)},
                                           {0.8, 20 * std::log10(0.8)},
                                           {2.5, 20 * std::log10(2.5)}}) {
        SCOPED_TRACE(row.gain);
        std::optional<bool> ok;
        QString output;
        manager.volumeBooster()->updateVolume(song, row.gain, ProcessMode::AUDIO,
                                              [&](bool success, const QString &path) {
                                                  ok = success;
                                                  output = path;
                                              });
        ASSERT_TRUE(TarnwickTest::waitUntil([&] { return ok.has_value(); }, 20000));
        EXPECT_TRUE(*ok);
        EXPECT_EQ(QFileInfo(output).fileName(), "volume_boosted_video.WAV");
        const auto level = MediaLevel::meanVolume(output);
        ASSERT_TRUE(level);
        EXPECT_NEAR(*level - *original, row.expectedChange, 0.5);
    }

    std::optional<bool> silent;
    QString silentOutput;
    manager.volumeBooster()->updateVolume(song, 0.0, ProcessMode::AUDIO,
                                          [&](bool success, const QString &path) {
                                              silent = success;
                                              silentOutput = path;
                                          });
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return silent.has_value(); }, 20000));
    EXPECT_LE(MediaLevel::meanVolume(silentOutput).value_or(0), -80.0);

    QuillfernKit::VolumeBooster withoutRunner(nullptr);
    std::optional<bool> refused;
    withoutRunner.updateVolume(song, 1.5, ProcessMode::AUDIO,
                               [&](bool success, const QString &) { refused = success; });
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return refused.has_value(); }, 1000));
    EXPECT_FALSE(*refused);
}

TEST_F(DenoiseManager, EngineErrorsReachTheNewestJobsOwner)
{
    Engine first;
    Engine second;
    QuillfernKit::NoiseReducerPropertyManager firstWrapper(&first);
    QuillfernKit::NoiseReducerPropertyManager::showError(nullptr, nullptr);
    QuillfernKit::NoiseReducerPropertyManager::showError("Bad setting", "The rate is out of range");
    EXPECT_EQ(first.reports, (std::vector<QString>{"Error / Unknown Error Occured!",
                                                   "Bad setting / The rate is out of range"}));
    QuillfernKit::NoiseReducerPropertyManager secondWrapper(&second);
    QuillfernKit::NoiseReducerPropertyManager::showError("Later", nullptr);
    EXPECT_EQ(first.reports.size(), 2u);
    EXPECT_EQ(second.reports, (std::vector<QString>{"Later / Unknown Error Occured!"}));
}

TEST_F(DenoiseManager, AStartFromInsideAReportDropsTheEarlierJobSafely)
{
    DenoiseStandIn server;
    m_token = server.token();
    OnlineDenoiseManager manager(&m_runner, collaborators());
    const QString song = QString::fromStdString(m_noisy.audio("song.wav", "wav").string());
    m_screen.afterFailure = [&] { manager.startDenoise(song, &m_screen); };
    manager.startDenoise(QString::fromStdString(m_media.corruptFile("broken.mp3").string()),
                         &m_screen);
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return !m_screen.completed.empty(); }, 30000));
    TarnwickTest::processEventsFor(200);
    ASSERT_EQ(m_screen.failures.size(), 1u);
    EXPECT_EQ(m_screen.failures.front().errorDescription(), "Error! : Failed to fetch file info");
    EXPECT_EQ(m_screen.completed.size(), 1u);
    EXPECT_EQ(m_screen.states.back(), Case::DONE);
}
