#include "QuillfernManager.h"

#include "AudioMixerEngine.h"
#include "ChildProcess.h"
#include "DisplayWake.h"
#include "FakeWakeServices.h"
#include "PrivateSessionBus.h"
#include "QtWait.h"
#include "SecretStore.h"
#include "SeparationStandIn.h"
#include "TestEnvironment.h"
#include "TestMedia.h"
#include "UserDefaultsManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fstream>

using namespace QuillfernKit;
using TarnwickPlatform::DisplayWake;
namespace fs = std::filesystem;

namespace {

// The screen's channel to the program: keeps the download events.
class RecordingDelegate : public QObject, public ComparisonScreenDelegate
{
public:
    void backToHome() override {}
    void showProfile() override {}
    std::pair<bool, int> ratingDialogConfig() override { return {false, 1}; }
    void logAnalytics(const QString &event, const QString &key, const QString &value) override
    {
        if (event == "ios_process_download_stats" && key == "key_impression") {
            events.append(value);
        }
    }
    void logTWKProcessAnalytics(const QuillfernProcessState &, AnalyticsHelper::State,
                                std::optional<double>, bool) override
    {
    }
    void logDenoiseStep(const ProcessState &, AnalyticsHelper::State, std::optional<double>,
                        bool) override
    {
    }

    QStringList events;
};

const QDateTime fixedTime(QDate(2024, 1, 31), QTime(15, 45, 0, 123));

class ExportOrchestrationTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(TarnwickPlatform::SecretStore::shared().load()); }

    void SetUp() override
    {
        ASSERT_TRUE(m_bus.isConnected());
        DisplayWake::instance().setConnection(m_bus.client());
        UserDefaultsManager::setAuthorizationToken(m_server.token());
        m_output = *ExportHelper::getOutputFilesDirectoryURL();
        QDir(m_output).removeRecursively();
    }

    void TearDown() override
    {
        qunsetenv("TARNWICK_FFMPEG");
        m_manager.reset();
        EXPECT_TRUE(TarnwickTest::waitUntil(
            [] { return DisplayWake::instance().isSettled() && !DisplayWake::instance().isHeld(); },
            5000));
        DisplayWake::instance().setConnection(QDBusConnection::sessionBus());
        UserDefaultsManager::removeAuthorizationToken();
        QDir(m_output).removeRecursively();
    }

    static QString text(const fs::path &path) { return QString::fromStdString(path.string()); }

    // A separation of a picked clip, finished, with its stems in the mixer.
    void separate(const std::string &name = "Clip.mp4", double seconds = 3.0)
    {
        m_input = text(m_media.mp4WithSound(name, seconds));
        m_manager = std::make_unique<QuillfernManager>(
            QuillfernFileInfo::getFileInfoModel(QUrl::fromLocalFile(m_input)), m_output);
        m_manager->setJobTimings(50, 5000);
        m_manager->setDelegate(&m_delegate);
        m_manager->initializeProcess(m_input);
        ASSERT_TRUE(TarnwickTest::waitUntil(
            [&] {
                return m_manager->isProcessed() ||
                       m_manager->progressViewModel()->isProcessFailed();
            },
            60000));
        ASSERT_TRUE(m_manager->isProcessed())
            << m_manager->progressViewModel()->title().toStdString();
        m_engine.loadTracks(QUrl::fromLocalFile(m_manager->vocalOutputPath()),
                            QUrl::fromLocalFile(m_manager->musicOutputPath()));
        m_delegate.events.clear();
    }

    // The sheet's choice, built; true once the export screen is asked for.
    bool choose(QuillfernExportOptionType option, ExportMediaType media)
    {
        m_manager->setNavigateToExportScreen(false);
        m_manager->exportTracks(option, media, &m_engine);
        return TarnwickTest::waitUntil([&] { return m_manager->navigateToExportScreen(); }, 1500);
    }

    // Runs the chosen export to its end; the subtitles it showed on the way.
    QStringList run(const ExportFileType &type)
    {
        QStringList subtitles;
        const auto connection = QObject::connect(
            m_manager->progressViewModel(), &ProgressScreenViewModel::subtitleChanged,
            [&] { subtitles.append(m_manager->progressViewModel()->subtitle()); });
        m_manager->startExporting(type);
        EXPECT_TRUE(TarnwickTest::waitUntil([&] { return !m_manager->isExporting(); }, 60000));
        // The job's deferred texts, if any, arrive a turn later.
        TarnwickTest::processEventsFor(200);
        QObject::disconnect(connection);
        return subtitles;
    }

    QStringList runChoice(QuillfernExportOptionType option, ExportMediaType media)
    {
        if (!choose(option, media)) {
            ADD_FAILURE() << "nothing was built";
            return {};
        }
        return run(*m_manager->exportFileType());
    }

    QStringList savedNames() const { return QDir(m_output).entryList(QDir::Files, QDir::Name); }

    const ProgressScreenViewModel &sheet() const { return *m_manager->progressViewModel(); }

    void expectTexts(const QString &title, const QString &subtitle) const
    {
        EXPECT_EQ(sheet().title(), title);
        EXPECT_EQ(sheet().subtitle(), subtitle);
    }

    // A runner program in place of ffmpeg that reports a full disk.
    void useFullDiskRunner()
    {
        const fs::path script = m_folder.file("ffmpeg-full-disk");
        std::ofstream(script) << "#!/bin/sh\necho 'av_interleaved_write_frame(): No space left on "
                                 "device' >&2\nexit 1\n";
        fs::permissions(script, fs::perms::owner_all);
        qputenv("TARNWICK_FFMPEG", QByteArray::fromStdString(script.string()));
    }

    static std::string pictureHashes(const QString &file)
    {
        std::string lines;
        const auto result = TarnwickTest::ChildProcess::run(
            {"ffmpeg", "-v", "error", "-nostdin", "-i", file.toStdString(), "-map", "0:v:0", "-c",
             "copy", "-f", "framemd5", "-"});
        std::istringstream stream(result.out);
        for (std::string line; std::getline(stream, line);) {
            if (!line.empty() && line[0] != '#') {
                lines += line.substr(line.rfind(',') + 1) + "\n";
            }
        }
        return lines;
    }

    SeparationTest::SeparationStandIn m_server;
    TarnwickTest::PrivateSessionBus m_bus;
    TarnwickPlatformTest::FakeScreenSaver m_screenSaver{m_bus.services()};
    TarnwickTest::TempFolder m_folder;
    TarnwickTest::TestMedia m_media{m_folder.path()};
    RecordingDelegate m_delegate;
    AudioMixerEngine m_engine{AudioMixerEngine::Output::offline};
    std::unique_ptr<QuillfernManager> m_manager;
    QString m_input;
    QString m_output;
};

} // namespace

TEST_F(ExportOrchestrationTest, EachChoiceBuildsItsCaseAndSendsItsClick)
{
    ASSERT_NO_FATAL_FAILURE(separate());
    const QUrl video = QUrl::fromLocalFile(m_input);
    const QUrl vocals = QUrl::fromLocalFile(m_manager->vocalOutputPath());
    const QUrl music = QUrl::fromLocalFile(m_manager->musicOutputPath());
    m_manager->vocalAudioControlsViewModel()->setVolume(0.0);
    m_manager->instrumentsAudioControlsViewModel()->setVolume(0.5);
    m_engine.setVocalsPitch(3);
    m_engine.setInstrumentsPitch(-2);
    m_engine.setSpeed(75);
    using O = QuillfernExportOptionType;
    using M = ExportMediaType;
    struct Row
    {
        O option;
        M media;
        std::size_t caseIndex;
        const char *click;
    };
    const Row rows[] = {
        {O::VOCALS, M::AUDIO, 1, "download_vocal_audio_clicked"},
        {O::INSTRUMENTS, M::AUDIO, 1, "download_music_audio_clicked"},
        {O::BOTH, M::AUDIO, 3, "download_separate_audio_clicked"},
        {O::MIX, M::AUDIO, 5, "download_mix_audio_clicked"},
        {O::VOCALS, M::VIDEO, 0, "download_vocal_video_clicked"},
        {O::INSTRUMENTS, M::VIDEO, 0, "download_music_video_clicked"},
        {O::BOTH, M::VIDEO, 2, "download_separate_video_clicked"},
        {O::MIX, M::VIDEO, 4, "download_mix_video_clicked"},
    };
    for (const Row &row : rows) {
        m_delegate.events.clear();
        ASSERT_TRUE(choose(row.option, row.media)) << row.click;
        EXPECT_EQ(m_delegate.events, QStringList{row.click});
        EXPECT_EQ(sheet().title(), " ") << "the sheet is reset before the screen shows";
        const ExportFileType &type = *m_manager->exportFileType();
        ASSERT_EQ(type.index(), row.caseIndex) << row.click;
        const QUrl stem = row.option == O::INSTRUMENTS ? music : vocals;
        if (const auto *one = std::get_if<AudioExport>(&type)) {
            EXPECT_EQ(one->model.audioStreamURL, stem);
        } else if (const auto *both = std::get_if<MultipleAudiosExport>(&type)) {
            ASSERT_EQ(both->models.size(), 2);
            EXPECT_EQ(both->models[0].audioStreamURL, vocals);
            EXPECT_EQ(both->models[1].audioStreamURL, music);
        } else if (const auto *merged = std::get_if<VideoExport>(&type)) {
            EXPECT_EQ(merged->model.videoStreamURL, video);
            EXPECT_EQ(merged->model.audioStreamURL, stem);
        } else if (const auto *videos = std::get_if<MultipleVideosExport>(&type)) {
            ASSERT_EQ(videos->models.size(), 2);
            EXPECT_EQ(videos->models[0].audioStreamURL, vocals);
            EXPECT_EQ(videos->models[1].audioStreamURL, music);
            EXPECT_EQ(videos->models[1].videoStreamURL, video);
        } else {
            const auto *mixVideo = std::get_if<MixVideoFileExport>(&type);
            const auto *mixAudio = std::get_if<MixAudioFileExport>(&type);
            const auto &stems =
                mixVideo ? mixVideo->model.mixAudioFileModel : mixAudio->model.mixAudioFileModel;
            EXPECT_EQ(mixVideo ? mixVideo->model.speed : mixAudio->model.speed, 0.75);
            if (mixVideo) {
                EXPECT_EQ(mixVideo->model.videoStreamURL, video);
            }
            ASSERT_EQ(stems.size(), 2);
            EXPECT_EQ(stems[0].audioStreamURL, vocals);
            EXPECT_EQ(stems[0].volume, 0.0);
            EXPECT_EQ(stems[0].semitones, 3.0F);
            EXPECT_EQ(stems[0].sampleRate, m_engine.vocalsSampleRate());
            EXPECT_EQ(stems[1].audioStreamURL, music);
            EXPECT_EQ(stems[1].volume, 0.5);
            EXPECT_EQ(stems[1].semitones, -2.0F);
            EXPECT_EQ(stems[1].sampleRate, m_engine.instrumentsSampleRate());
        }
    }
}

TEST_F(ExportOrchestrationTest, SilentChoicesBuildNothingButSendTheirClick)
{
    ASSERT_NO_FATAL_FAILURE(separate());
    // The same stems without a picked video, and a mixer that opened nothing.
    QuillfernManager stemsOnly(
        QuillfernFileInfo::getFileInfoModel(QUrl::fromLocalFile(m_input),
                                            QUrl::fromLocalFile(m_manager->vocalOutputPath()),
                                            QUrl::fromLocalFile(m_manager->musicOutputPath())),
        m_output);
    stemsOnly.setDelegate(&m_delegate);
    AudioMixerEngine closed(AudioMixerEngine::Output::offline);
    const std::pair<QuillfernExportOptionType, ExportMediaType> silent[] = {
        {QuillfernExportOptionType::VOCALS, ExportMediaType::VIDEO},
        {QuillfernExportOptionType::BOTH, ExportMediaType::VIDEO},
        {QuillfernExportOptionType::MIX, ExportMediaType::VIDEO},
        {QuillfernExportOptionType::MIX, ExportMediaType::AUDIO},
    };
    for (const auto &[option, media] : silent) {
        stemsOnly.exportTracks(option, media, &closed);
    }
    // No stems at all.
    QuillfernManager noStems(QuillfernFileInfo::getFileInfoModel(QUrl::fromLocalFile(m_input)),
                             m_output);
    noStems.setDelegate(&m_delegate);
    noStems.exportTracks(QuillfernExportOptionType::VOCALS, ExportMediaType::AUDIO, &m_engine);
    TarnwickTest::processEventsFor(1000);
    EXPECT_EQ(m_delegate.events,
              (QStringList{"download_vocal_video_clicked", "download_separate_video_clicked",
                           "download_mix_video_clicked", "download_mix_audio_clicked",
                           "download_vocal_audio_clicked"}));
    EXPECT_FALSE(stemsOnly.exportFileType() || noStems.exportFileType());
    EXPECT_FALSE(stemsOnly.navigateToExportScreen() || noStems.navigateToExportScreen());

    // The audio stem needs no picked video.
    stemsOnly.exportTracks(QuillfernExportOptionType::INSTRUMENTS, ExportMediaType::AUDIO, &closed);
    EXPECT_TRUE(TarnwickTest::waitUntil([&] { return stemsOnly.navigateToExportScreen(); }, 1500));
}

TEST_F(ExportOrchestrationTest, ExportsSaveUnderThePickedNameWithOneOutcomeEach)
{
    ASSERT_NO_FATAL_FAILURE(separate());
    m_manager->setSaveClock([] { return fixedTime; });
    using O = QuillfernExportOptionType;
    using M = ExportMediaType;

    runChoice(O::VOCALS, M::AUDIO);
    expectTexts("Successfully completed", "File saved successfully");
    ASSERT_EQ(m_manager->exportedFileURL().size(), 1);
    EXPECT_EQ(m_manager->exportedFileURL()[0].toLocalFile(), m_output + "/Clip.mp3");

    // The same again, and again within the same millisecond.
    runChoice(O::VOCALS, M::AUDIO);
    EXPECT_EQ(m_manager->exportedFileURL()[0].toLocalFile(),
              m_output + "/Clip_20240131_154500123.mp3");
    runChoice(O::INSTRUMENTS, M::AUDIO);
    EXPECT_EQ(m_manager->exportedFileURL()[0].toLocalFile(),
              m_output + "/Clip_20240131_154500124.mp3");

    const QStringList subtitles = runChoice(O::BOTH, M::AUDIO);
    EXPECT_TRUE(subtitles.contains("Processing file 1 of 2"));
    EXPECT_LT(subtitles.indexOf("Processing file 1 of 2"),
              subtitles.indexOf("Processing file 2 of 2"));
    EXPECT_EQ(subtitles.last(), "File saved successfully");
    ASSERT_EQ(m_manager->exportedFileURL().size(), 2);
    QFile first(m_manager->exportedFileURL()[0].toLocalFile());
    QFile vocals(m_manager->vocalOutputPath());
    ASSERT_TRUE(first.open(QIODevice::ReadOnly) && vocals.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), vocals.readAll()) << "the vocal file comes first";

    runChoice(O::VOCALS, M::VIDEO);
    expectTexts("Successfully completed", "File saved successfully");
    ASSERT_EQ(m_manager->exportedFileURL().size(), 1);
    const QString mov = m_manager->exportedFileURL()[0].toLocalFile();
    EXPECT_EQ(mov, m_output + "/Clip.mov");
    EXPECT_EQ(pictureHashes(mov), pictureHashes(m_input)) << "the picture is copied";

    runChoice(O::BOTH, M::VIDEO);
    ASSERT_EQ(m_manager->exportedFileURL().size(), 2);
    EXPECT_TRUE(m_manager->exportedFileURL()[1].toLocalFile().endsWith(".mov"));

    runChoice(O::MIX, M::VIDEO);
    ASSERT_EQ(m_manager->exportedFileURL().size(), 1);
    EXPECT_EQ(m_manager->exportedFileURL()[0].toLocalFile(), m_output + "/Clip.mp4");
    runChoice(O::MIX, M::AUDIO);
    ASSERT_EQ(m_manager->exportedFileURL().size(), 1);
    EXPECT_TRUE(m_manager->exportedFileURL()[0].toLocalFile().endsWith(".mp3"));

    EXPECT_EQ(m_delegate.events,
              (QStringList{"download_vocal_audio_clicked", "download_audio_success",
                           "download_vocal_audio_clicked", "download_audio_success",
                           "download_music_audio_clicked", "download_audio_success",
                           "download_separate_audio_clicked", "download_separate_audio_success",
                           "download_vocal_video_clicked", "download_video_success",
                           "download_separate_video_clicked", "download_separate_video_success",
                           "download_mix_video_clicked", "download_mix_video_success",
                           "download_mix_audio_clicked", "download_mix_audio_success"}));
    EXPECT_EQ(savedNames().size(), 10);

    // A late confirmation of the cancel alert changes nothing.
    m_manager->cancelExportProcess();
    TarnwickTest::processEventsFor(300);
    expectTexts("Successfully completed", "File saved successfully");
    EXPECT_EQ(m_delegate.events.size(), 16);
}

TEST_F(ExportOrchestrationTest, FailuresEndTheExportOnceAndKeepWhatWasSaved)
{
    ASSERT_NO_FATAL_FAILURE(separate());
    using O = QuillfernExportOptionType;
    using M = ExportMediaType;
    runChoice(O::INSTRUMENTS, M::AUDIO);
    ASSERT_EQ(savedNames(), QStringList{"Clip.mp3"});
    const QString musicStem = m_manager->musicOutputPath();
    const QString vocalStem = m_manager->vocalOutputPath();
    ASSERT_TRUE(QFile::rename(vocalStem, vocalStem + ".gone"));
    m_delegate.events.clear();

    // A stem gone from disk.
    runChoice(O::VOCALS, M::AUDIO);
    expectTexts("Failed to complete", "Failed to save file");
    EXPECT_TRUE(sheet().isProcessFailed());

    // The first of two items failing: its texts stay and the second never starts.
    const QStringList subtitles = runChoice(O::BOTH, M::AUDIO);
    expectTexts("Failed to complete", "Failed to save file");
    EXPECT_FALSE(subtitles.contains("Processing file 2 of 2"));

    // The merge failing: the job's own texts come last.
    runChoice(O::VOCALS, M::VIDEO);
    EXPECT_EQ(sheet().title(), ProgressScreenViewModel::failureTitle(ErrorType::ffmepgError(
                                   "Unable to merge the Audio and Video", {}, {})));
    EXPECT_NE(sheet().subtitle(), "Failed to save file");
    EXPECT_TRUE(sheet().isProcessFailed());
    ASSERT_TRUE(QFile::rename(vocalStem + ".gone", vocalStem));

    // A full disk ends the export with the job's texts and no outcome.
    useFullDiskRunner();
    runChoice(O::INSTRUMENTS, M::VIDEO);
    expectTexts("Low Disk Space!",
                ProgressScreenViewModel::failureSubtitle(ErrorType(ErrorType::Case::lowStorage)));
    qunsetenv("TARNWICK_FFMPEG");

    EXPECT_EQ(m_delegate.events,
              (QStringList{"download_vocal_audio_clicked", "download_audio_failed",
                           "download_separate_audio_clicked", "download_separate_audio_failed",
                           "download_vocal_video_clicked", "download_video_failed",
                           "download_music_video_clicked"}));
    EXPECT_EQ(savedNames(), QStringList{"Clip.mp3"}) << "nothing saved is removed";
    EXPECT_TRUE(QFileInfo::exists(musicStem));

    // An output folder that cannot be made fails the save instead of hanging.
    QDir(m_output).removeRecursively();
    const QString documents = QFileInfo(m_output).path();
    QDir(documents).removeRecursively();
    {
        QFile blocker(documents);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    runChoice(O::VOCALS, M::AUDIO);
    expectTexts("Failed to complete", "Failed to save file");
    QFile::remove(documents);
}

TEST_F(ExportOrchestrationTest, CancelEndsAMergeAMixOrAChainWithoutAnOutcome)
{
    ASSERT_NO_FATAL_FAILURE(separate("Clip.mp4", 20.0));
    using O = QuillfernExportOptionType;
    using M = ExportMediaType;
    const QString canceledTitle =
        ProgressScreenViewModel::failureTitle(ErrorType(ErrorType::Case::canceledByUser));
    ASSERT_EQ(canceledTitle, "Operation Canceled by User!");
    for (const auto &[option, media] :
         {std::pair{O::VOCALS, M::VIDEO}, std::pair{O::MIX, M::VIDEO}, std::pair{O::BOTH, M::VIDEO},
          std::pair{O::MIX, M::AUDIO}, std::pair{O::BOTH, M::AUDIO}}) {
        QDir(m_output).removeRecursively();
        ASSERT_TRUE(choose(option, media));
        m_delegate.events.clear();
        m_manager->startExporting(*m_manager->exportFileType());
        m_manager->cancelExportProcess();
        EXPECT_FALSE(m_manager->isExporting());
        TarnwickTest::processEventsFor(1000);
        EXPECT_EQ(sheet().title(), canceledTitle) << int(option) << int(media);
        EXPECT_TRUE(m_delegate.events.isEmpty()) << m_delegate.events.join(' ').toStdString();
        // A save already under way may land; nothing starts after the cancel.
        EXPECT_LE(savedNames().size(), 1);
        if (media == M::VIDEO) {
            EXPECT_TRUE(savedNames().isEmpty());
        }
        // A late confirmation of the alert changes nothing.
        m_manager->cancelExportProcess();
        EXPECT_TRUE(m_delegate.events.isEmpty());
    }
}
