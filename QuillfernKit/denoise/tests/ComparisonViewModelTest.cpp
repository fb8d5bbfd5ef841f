#include "ComparisonViewModel.h"

#include "DenoiseStandIn.h"
#include "DisplayWake.h"
#include "ExportHelper.h"
#include "FakeWakeServices.h"
#include "HoldingRunner.h"
#include "MediaLevel.h"
#include "NetworkReachability.h"
#include "NoisyMedia.h"
#include "PrivateSessionBus.h"
#include "QtWait.h"
#include "TestEnvironment.h"
#include "TestMedia.h"
#include "UserDefaultsManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>

#include <cmath>
#include <memory>

using namespace QuillfernKit;
using namespace DenoiseTest;
using TarnwickPlatform::DisplayWake;

namespace {

class Reachable : public TarnwickPlatform::NetworkReachability
{
public:
    bool isReachable(const QUrl &) override { return true; }
};

// The program's side of the screen: records the click events.
class Shell : public QObject, public ComparisonScreenDelegate
{
public:
    void backToHome() override {}
    void showProfile() override {}
    std::pair<bool, int> ratingDialogConfig() override { return {false, 1}; }
    void logAnalytics(const QString &event, const QString &key, const QString &value) override
    {
        events.push_back(event + "/" + key + "/" + value);
    }
    void logTWKProcessAnalytics(const QuillfernProcessState &, AnalyticsHelper::State,
                                std::optional<double>, bool) override
    {
    }
    void logDenoiseStep(const ProcessState &, AnalyticsHelper::State, std::optional<double>,
                        bool) override
    {
        ++steps;
    }
    std::vector<QString> events;
    int steps = 0;
};

int sessionCount()
{
    return UserDefaultsManager::userDefaults()
        .value(QLatin1String(ComparisonViewModel::sessionCountKey), 0)
        .toInt();
}

double gainDb(double factor)
{
    return 20 * std::log10(factor);
}

class ComparisonViewModelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_bus.isConnected());
        DisplayWake::instance().setConnection(m_bus.client());
        UserDefaultsManager::userDefaults().remove(
            QLatin1String(ComparisonViewModel::sessionCountKey));
        m_song = QString::fromStdString(m_noisy.audio("Voice Memo #1.wav", "wav").string());
    }

    void TearDown() override
    {
        EXPECT_TRUE(TarnwickTest::waitUntil(
            [] { return DisplayWake::instance().isSettled() && !DisplayWake::instance().isHeld(); },
            5000));
        DisplayWake::instance().setConnection(QDBusConnection::sessionBus());
    }

    std::unique_ptr<ComparisonViewModel> makeViewModel(const QString &file)
    {
        ComparisonViewModel::Options options;
        options.managerCollaborators.reachability = &m_reachable;
        options.managerCollaborators.readToken = [this] {
            return std::optional<QString>(m_server.token());
        };
        options.managerCollaborators.prepareJob = [](NoiseReducerViewModel &job) {
            job.setStatusCheckDelayMs(50);
        };
        auto viewModel = std::make_unique<ComparisonViewModel>(
            FileInfoModel::getFileInfoModel(QUrl::fromLocalFile(file)), PreviewMode::nr_v3,
            &m_runner, QString(), std::move(options));
        viewModel->setDelegate(&m_shell);
        return viewModel;
    }

    static bool waitForEnd(const ComparisonViewModel &viewModel)
    {
        return TarnwickTest::waitUntil(
            [&viewModel] {
                return !viewModel.isV3ProcessRunning() && !viewModel.isProcessOngoing() &&
                       (viewModel.isNRV3Processed() ||
                        viewModel.progressViewModel()->isProcessFailed());
            },
            60000);
    }

    // Opens the screen's way: the denoised preview is asked for and the job runs to its end.
    static void runJob(ComparisonViewModel &viewModel)
    {
        viewModel.switchPreviewMode();
        ASSERT_TRUE(waitForEnd(viewModel));
        ASSERT_TRUE(viewModel.isNRV3Processed())
            << viewModel.progressViewModel()->subtitle().toStdString();
    }

    static bool waitForBoost(const ComparisonViewModel &viewModel)
    {
        return TarnwickTest::waitUntil([&viewModel] { return !viewModel.showLoading(); }, 30000);
    }

    static QStringList outputFiles()
    {
        return QDir(ExportHelper::getOutputFilesDirectoryURL().value_or(QString()))
            .entryList(QDir::Files, QDir::Name);
    }

    qsizetype uploads() const { return m_server.requestCount("denoise-upload"); }

    DenoiseStandIn m_server;
    TarnwickTest::PrivateSessionBus m_bus;
    TarnwickPlatformTest::FakeScreenSaver m_screenSaver{m_bus.services()};
    TarnwickTest::TempFolder m_folder;
    TarnwickTest::TestMedia m_media{m_folder.path()};
    NoisyMedia m_noisy{m_media};
    HoldingRunner m_runner;
    Reachable m_reachable;
    Shell m_shell;
    QString m_song;
};

} // namespace

TEST_F(ComparisonViewModelTest, OpeningOnTheDenoisedPreviewStartsExactlyOneJob)
{
    auto viewModel = makeViewModel(m_song);
    EXPECT_FALSE(viewModel->isPreviewReady());
    EXPECT_EQ(viewModel->loadingTitle(), "Loading... Please wait");

    viewModel->switchPreviewMode();
    EXPECT_TRUE(viewModel->isProcessOngoing());
    EXPECT_FALSE(viewModel->isV3ProcessRunning());
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return viewModel->isV3ProcessRunning(); }, 1000));
    // Asked again while the job runs: the player only pauses.
    viewModel->switchPreviewMode();
    ASSERT_TRUE(waitForEnd(*viewModel));
    ASSERT_TRUE(viewModel->isNRV3Processed());
    EXPECT_TRUE(viewModel->isPreviewReady());
    EXPECT_EQ(uploads(), 1);
    EXPECT_EQ(m_shell.steps, 12);
    EXPECT_EQ(viewModel->model().nrv3DenoiseFilePath, viewModel->model().nrv3OutputPath);
    EXPECT_TRUE(QFileInfo(viewModel->outputPath()).isFile());
    EXPECT_EQ(sessionCount(), 1);
    EXPECT_TRUE(TarnwickTest::waitUntil(
        [&] { return viewModel->progressViewModel()->isProcessDone(); }, 1000));
    EXPECT_EQ(viewModel->progressViewModel()->title(), "Successfully completed");
}

// The result's ratings follow the preview shown, from the denoised one on.
TEST_F(ComparisonViewModelTest, EveryPreviewSwitchReachesTheRatings)
{
    auto viewModel = makeViewModel(m_song);
    RatingFeedbackViewModel *ratings = viewModel->ratingViewModel();
    EXPECT_EQ(ratings->selectedPreviewMode(), rawValue(PreviewMode::nr_v3));
    for (PreviewMode mode : {PreviewMode::original, PreviewMode::nr_v3, PreviewMode::original}) {
        viewModel->setSelectedMode(mode);
        EXPECT_EQ(ratings->selectedPreviewMode(), rawValue(mode));
    }
}

TEST_F(ComparisonViewModelTest, ThreeFinishedJobsCountThree)
{
    for (int job = 0; job < 3; ++job) {
        auto viewModel = makeViewModel(m_song);
        runJob(*viewModel);
    }
    EXPECT_EQ(sessionCount(), 3);
    EXPECT_EQ(uploads(), 3);
}

TEST_F(ComparisonViewModelTest, ABoostReloadsThePreviewWithTheBoostedSoundFromTheJobsFile)
{
    auto viewModel = makeViewModel(m_song);
    runJob(*viewModel);
    const QString jobFile = viewModel->outputPath();
    const QString preview = PlayerViewModel::separateAudioWorkingFile();
    QSignalSpy sources(viewModel->playerVM()->player(), &QMediaPlayer::sourceChanged);
    // The finished job's preview is the first thing the player gets.
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return !sources.isEmpty(); }, 20000));
    const QUrl previewSource = viewModel->playerVM()->player()->source();
    EXPECT_EQ(previewSource, QUrl::fromLocalFile(preview));
    // The preview's container reads a little quieter than the bare MP3: it
    // is measured against its own unboosted level.
    const auto jobLevel = MediaLevel::meanVolume(jobFile);
    const auto previewLevel = MediaLevel::meanVolume(preview);
    ASSERT_TRUE(jobLevel && previewLevel);

    struct Row
    {
        double gain;
    };
    for (const Row &row : {Row{1.5}, Row{0.8}}) {
        sources.clear();
        viewModel->applyVolumeAdjustment(row.gain);
        EXPECT_TRUE(viewModel->showLoading());
        ASSERT_TRUE(waitForBoost(*viewModel));
        EXPECT_FALSE(viewModel->showVolumeErrorAlert());
        EXPECT_NE(viewModel->outputPath(), jobFile);
        EXPECT_EQ(viewModel->model().nrv3DenoiseFilePath, jobFile);
        // The same preview name, read anew.
        ASSERT_TRUE(TarnwickTest::waitUntil(
            [&] {
                return sources.size() >= 2 &&
                       viewModel->playerVM()->player()->source() == previewSource;
            },
            20000))
            << row.gain;
        // What plain ffmpeg makes of the job's file with this gain; the MP3
        // encoder takes a few tenths of a dB off the gain itself.
        const auto reference = MediaLevel::meanVolume(
            QString::fromStdString(m_media
                                       .generate({"-i", jobFile.toStdString(), "-af",
                                                  "volume=" + std::to_string(row.gain)},
                                                 "reference.mp3")
                                       .string()));
        const auto boosted = MediaLevel::meanVolume(viewModel->outputPath());
        const auto previewed = MediaLevel::meanVolume(preview);
        ASSERT_TRUE(reference && boosted && previewed);
        EXPECT_NEAR(*boosted, *reference, 0.2) << row.gain;
        EXPECT_NEAR(*boosted - *jobLevel, gainDb(row.gain), 0.6) << row.gain;
        EXPECT_NEAR(*previewed - *previewLevel, *boosted - *jobLevel, 0.2) << row.gain;
    }
}

TEST_F(ComparisonViewModelTest, AFailedBoostKeepsTheOutputAndDisablesTheControl)
{
    auto viewModel = makeViewModel(m_song);
    runJob(*viewModel);
    const QString jobFile = viewModel->outputPath();
    m_runner.setMode(HoldingRunner::Mode::FailWrites);
    viewModel->onlineVolumeAdjustmentVM()->dragTo(0.6);
    viewModel->applyVolumeAdjustment(viewModel->onlineVolumeAdjustmentVM()->volume());
    ASSERT_TRUE(waitForBoost(*viewModel));
    EXPECT_TRUE(viewModel->showVolumeErrorAlert());
    EXPECT_TRUE(viewModel->disableVolumeAdjustment());
    EXPECT_EQ(viewModel->onlineVolumeAdjustmentVM()->volume(), 1.0);
    EXPECT_EQ(viewModel->onlineVolumeAdjustmentVM()->percentText(), "100%");
    EXPECT_EQ(viewModel->outputPath(), jobFile);
}

TEST_F(ComparisonViewModelTest, ABoostThatCannotStartClearsTheOverlay)
{
    // No denoised file yet.
    auto viewModel = makeViewModel(m_song);
    viewModel->applyVolumeAdjustment(1.5);
    EXPECT_FALSE(viewModel->showLoading());
    EXPECT_FALSE(viewModel->showVolumeErrorAlert());
    EXPECT_TRUE(viewModel->outputPath().isEmpty());
}

TEST_F(ComparisonViewModelTest, TwoAudioSavesGiveTwoFilesTheSecondStamped)
{
    auto viewModel = makeViewModel(m_song);
    runJob(*viewModel);
    const QStringList before = outputFiles();
    viewModel->setShowLoading(true);
    viewModel->requestSave(false);
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return viewModel->navigateToExportScreen(); }, 2000));
    EXPECT_FALSE(viewModel->showLoading());
    ASSERT_EQ(m_shell.events.size(), 1u);
    EXPECT_EQ(m_shell.events.front(),
              "ios_process_download_stats/key_impression/download_denoise_audio_clicked");
    ASSERT_TRUE(viewModel->exportFileType());
    const auto *audio = std::get_if<AudioExport>(&*viewModel->exportFileType());
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->model.audioStreamURL, QUrl::fromLocalFile(viewModel->outputPath()));

    for (int save = 0; save < 2; ++save) {
        viewModel->startExporting(*viewModel->exportFileType());
        EXPECT_TRUE(viewModel->progressViewModel()->isProcessDone()) << save;
        EXPECT_EQ(viewModel->progressViewModel()->subtitle(), "File saved successfully");
        ASSERT_EQ(viewModel->exportedFileURL().size(), 1);
        EXPECT_TRUE(QFileInfo(viewModel->exportedFileURL().front().toLocalFile()).isFile());
    }
    QStringList added = outputFiles();
    for (const QString &name : before) {
        added.removeAll(name);
    }
    ASSERT_EQ(added.size(), 2) << added.join(", ").toStdString();
    EXPECT_TRUE(added.contains("Voice Memo #1.mp3"));
    added.removeAll("Voice Memo #1.mp3");
    EXPECT_TRUE(added.front().startsWith("Voice Memo #1_")) << added.front().toStdString();
    EXPECT_TRUE(added.front().endsWith(".mp3"));
    // The working file stays for further saves.
    EXPECT_TRUE(QFileInfo(viewModel->outputPath()).isFile());
}

TEST_F(ComparisonViewModelTest, AVideoSaveMovesTheMergedVideoIntoTheOutputFolder)
{
    const QString clip = QString::fromStdString(m_noisy.video("Holiday clip.mp4").string());
    auto viewModel = makeViewModel(clip);
    ASSERT_TRUE(viewModel->isVideo());
    runJob(*viewModel);
    viewModel->requestSave(true);
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return viewModel->navigateToExportScreen(); }, 2000));
    EXPECT_EQ(m_shell.events.back(),
              "ios_process_download_stats/key_impression/download_denoise_video_clicked");
    ASSERT_TRUE(viewModel->exportFileType());
    ASSERT_NE(std::get_if<VideoExport>(&*viewModel->exportFileType()), nullptr);
    viewModel->startExporting(*viewModel->exportFileType());
    ASSERT_TRUE(TarnwickTest::waitUntil(
        [&] {
            return viewModel->progressViewModel()->isProcessDone() ||
                   viewModel->progressViewModel()->isProcessFailed();
        },
        30000));
    ASSERT_TRUE(viewModel->progressViewModel()->isProcessDone())
        << viewModel->progressViewModel()->subtitle().toStdString();
    ASSERT_EQ(viewModel->exportedFileURL().size(), 1);
    const QString saved = viewModel->exportedFileURL().front().toLocalFile();
    EXPECT_TRUE(saved.endsWith("/Holiday clip.mov")) << saved.toStdString();
    QStringList kinds;
    const QJsonDocument probe = QJsonDocument::fromJson(
        QByteArray::fromStdString(TarnwickTest::TestMedia::probeJson(saved.toStdString())));
    for (const QJsonValue &stream : probe.object().value("streams").toArray()) {
        kinds << stream.toObject().value("codec_type").toString();
    }
    EXPECT_TRUE(kinds.contains("video")) << kinds.join(",").toStdString();
    EXPECT_TRUE(kinds.contains("audio")) << kinds.join(",").toStdString();
    // Moved, not copied; the job keeps its result.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(viewModel->outputPath()).absolutePath() +
                                   "/denoised_video.mov"));
    EXPECT_TRUE(viewModel->isNRV3Processed());
}

TEST_F(ComparisonViewModelTest, TheDisplayStaysAwakeForEachRunAndNoLonger)
{
    auto waitHeld = [this](int count) {
        return TarnwickTest::waitUntil([&] { return m_screenSaver.held() == count; }, 10000);
    };
    auto viewModel = makeViewModel(m_song);
    // Success.
    viewModel->switchPreviewMode();
    ASSERT_TRUE(waitHeld(1));
    ASSERT_TRUE(waitForEnd(*viewModel));
    EXPECT_TRUE(waitHeld(0));
    EXPECT_EQ(m_screenSaver.inhibited().size(), 1);

    // Failure.
    m_runner.setMode(HoldingRunner::Mode::FailWrites);
    viewModel->startOnlineDenoise();
    ASSERT_TRUE(waitHeld(1));
    ASSERT_TRUE(waitForEnd(*viewModel));
    EXPECT_TRUE(viewModel->progressViewModel()->isProcessFailed());
    EXPECT_TRUE(waitHeld(0));
    EXPECT_EQ(m_screenSaver.inhibited().size(), 2);

    // Cancel.
    m_runner.setMode(HoldingRunner::Mode::HoldWrites);
    viewModel->startOnlineDenoise();
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return m_runner.heldRuns() > 0; }, 10000));
    ASSERT_TRUE(waitHeld(1));
    viewModel->cancelOnlineDenoise();
    ASSERT_TRUE(waitForEnd(*viewModel));
    EXPECT_TRUE(waitHeld(0));
    EXPECT_EQ(m_screenSaver.inhibited().size(), 3);

    // The screen goes while its job runs.
    viewModel->startOnlineDenoise();
    ASSERT_TRUE(waitHeld(1));
    viewModel.reset();
    EXPECT_TRUE(waitHeld(0));
    EXPECT_EQ(m_screenSaver.inhibited().size(), 4);
    EXPECT_EQ(m_screenSaver.released().size(), 4);
}

TEST(VolumeAdjustmentViewModelTest, ADragSetsTheGainWithinItsRangeAndThePercentDropsTheFraction)
{
    struct Row
    {
        double fraction;
        double volume;
        const char *percent;
    };
    VolumeAdjustmentViewModel model;
    EXPECT_EQ(model.percentText(), "100%");
    EXPECT_EQ(model.maxVolume(), 2.5);
    for (const Row &row :
         {Row{1.0, 2.5, "250%"}, Row{1.7, 2.5, "250%"}, Row{0.0, 0.0, "0%"}, Row{-0.3, 0.0, "0%"},
          Row{0.5, 1.25, "125%"}, Row{0.1332, 0.333, "33%"}, Row{std::nan(""), 0.0, "0%"}}) {
        model.dragTo(row.fraction);
        EXPECT_NEAR(model.volume(), row.volume, 1e-9) << row.fraction;
        EXPECT_EQ(model.percentText(), row.percent) << row.fraction;
    }
}
