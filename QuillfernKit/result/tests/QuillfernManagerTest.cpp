#include "QuillfernManager.h"

#include "DisplayWake.h"
#include "FakeWakeServices.h"
#include "PrivateSessionBus.h"
#include "QtWait.h"
#include "ScreenHelper.h"
#include "SecretStore.h"
#include "SeparationStandIn.h"
#include "TestEnvironment.h"
#include "TestMedia.h"
#include "UserDefaultsManager.h"
#include "UserProfileManager.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>

using namespace QuillfernKit;
using TarnwickPlatform::DisplayWake;
using ErrorCase = ErrorType::Case;

namespace {

// A stereo song: a tone in the middle and one on the left only.
std::vector<std::string> songArguments(const std::string &codec)
{
    return {"-f",
            "lavfi",
            "-i",
            "sine=frequency=440:duration=2",
            "-f",
            "lavfi",
            "-i",
            "sine=frequency=660:duration=2",
            "-filter_complex",
            "[0][1]amerge=inputs=2,pan=stereo|c0=c0+c1|c1=c0",
            "-c:a",
            codec};
}

int sessionCount()
{
    return UserDefaultsManager::userDefaults()
        .value(QLatin1String(QuillfernManager::sessionCountKey), 0)
        .toInt();
}

class QuillfernManagerTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(TarnwickPlatform::SecretStore::shared().load()); }

    void SetUp() override
    {
        ASSERT_TRUE(m_bus.isConnected());
        DisplayWake::instance().setConnection(m_bus.client());
        UserDefaultsManager::removeAuthorizationToken();
        m_song = path(m_media.generate(songArguments("libmp3lame"), "song.mp3"));
    }

    void TearDown() override
    {
        // Whatever a test left behind, the wake is back at rest before the bus goes.
        EXPECT_TRUE(TarnwickTest::waitUntil(
            [] { return DisplayWake::instance().isSettled() && !DisplayWake::instance().isHeld(); },
            5000));
        DisplayWake::instance().setConnection(QDBusConnection::sessionBus());
        UserDefaultsManager::removeAuthorizationToken();
    }

    static QString path(const std::filesystem::path &file) { return QString::fromStdString(file); }

    std::unique_ptr<QuillfernManager> makeManager(const QString &file)
    {
        auto manager = std::make_unique<QuillfernManager>(
            QuillfernFileInfo::getFileInfoModel(QUrl::fromLocalFile(file)),
            path(m_folder.file("OUTPUT")));
        manager->setJobTimings(50, 2000);
        return manager;
    }

    void storeToken() { UserDefaultsManager::setAuthorizationToken(m_server.token()); }

    bool waitForWakeHeld(int count)
    {
        return TarnwickTest::waitUntil([this, count] { return m_screenSaver.held() == count; },
                                       10000);
    }

    static bool waitForEnd(const QuillfernManager &manager)
    {
        return TarnwickTest::waitUntil(
            [&manager] {
                return manager.isProcessed() || manager.progressViewModel()->isProcessFailed();
            },
            30000);
    }

    qsizetype guestLogins() const { return m_server.requestCount("guest-login"); }

    SeparationTest::SeparationStandIn m_server;
    TarnwickTest::PrivateSessionBus m_bus;
    TarnwickPlatformTest::FakeScreenSaver m_screenSaver{m_bus.services()};
    TarnwickTest::TempFolder m_folder;
    TarnwickTest::TestMedia m_media{m_folder.path()};
    QString m_song;
};

} // namespace

TEST_F(QuillfernManagerTest, StartsWithItsDocumentedState)
{
    auto manager = makeManager(m_song);
    EXPECT_FALSE(manager->showLoading());
    EXPECT_EQ(manager->loadingTitle(), "Loading... Please wait");
    EXPECT_EQ(manager->processStateIdentifier(), "NONE");
    EXPECT_FALSE(manager->isProcessOngoing());
    EXPECT_FALSE(manager->isProcessed());
    EXPECT_FALSE(manager->navigateToExportScreen());
    EXPECT_TRUE(manager->exportedFileURL().isEmpty());
    EXPECT_EQ(manager->quillfernViewModel(), nullptr);
    EXPECT_FALSE(manager->inputFileURL());
    EXPECT_FALSE(manager->isVideo());
    EXPECT_TRUE(makeManager(path(m_folder.file("clip.mp4")))->isVideo());
    for (auto [controls, title] :
         {std::pair{manager->vocalAudioControlsViewModel(), "Vocals"},
          std::pair{manager->instrumentsAudioControlsViewModel(), "Instruments"}}) {
        EXPECT_EQ(controls->title(), title);
        EXPECT_EQ(controls->volume(), 1.0);
        EXPECT_FALSE(controls->isMuted());
    }
}

// Both ways of starting, with and without a stored token: what fails, whether
// a guest account is asked for, the flags at once and one turn later.
TEST_F(QuillfernManagerTest, StartPathsWithoutAToken)
{
    struct Row
    {
        const char *name;
        bool retry;
        ErrorCase error;
        qsizetype guestRequests;
    };
    const std::vector<Row> rows = {
        {"initialize", false, ErrorCase::URLNotInitialized, 1},
        {"retry", true, ErrorCase::authTokenNotFound, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        UserDefaultsManager::removeAuthorizationToken();
        auto manager = makeManager(m_song);
        const qsizetype loginsBefore = guestLogins();
        const ErrorType expected(row.error);
        if (row.retry) {
            manager->retryProcess(m_song, MediaType::video);
        } else {
            manager->initializeProcess(m_song);
        }
        EXPECT_FALSE(manager->isProcessOngoing());
        EXPECT_FALSE(manager->progressViewModel()->isProcessFailed());
        EXPECT_EQ(manager->quillfernViewModel(), nullptr);
        EXPECT_FALSE(manager->inputFileURL());
        // Without a token neither start changes the kind: the song's stays.
        EXPECT_FALSE(manager->isVideo());
        ASSERT_TRUE(TarnwickTest::waitUntil(
            [&] { return manager->progressViewModel()->isProcessFailed(); }, 2000));
        ProgressScreenViewModel sheet;
        sheet.onProcessFailed(expected);
        EXPECT_EQ(manager->progressViewModel()->title().toStdString(), sheet.title().toStdString());
        EXPECT_EQ(manager->progressViewModel()->subtitle().toStdString(),
                  sheet.subtitle().toStdString());
        if (row.guestRequests > 0) {
            ASSERT_TRUE(TarnwickTest::waitUntil(
                [] { return UserProfileManager().getAuthenticationToken().has_value(); }, 10000));
        } else {
            TarnwickTest::processEventsFor(300);
            EXPECT_FALSE(UserProfileManager().getAuthenticationToken());
        }
        EXPECT_EQ(guestLogins() - loginsBefore, row.guestRequests);
        EXPECT_TRUE(waitForWakeHeld(0));
    }
}

TEST_F(QuillfernManagerTest, RetryAfterTheGuestLoginStartsTheJob)
{
    auto manager = makeManager(m_song);
    manager->initializeProcess(m_song);
    ASSERT_TRUE(TarnwickTest::waitUntil(
        [] { return UserProfileManager().getAuthenticationToken().has_value(); }, 10000));
    // The progress view resets its sheet before it calls Retry.
    manager->progressViewModel()->reset();
    manager->retrySeparation();
    ASSERT_NE(manager->quillfernViewModel(), nullptr);
    EXPECT_TRUE(manager->isProcessOngoing());
    ASSERT_TRUE(waitForEnd(*manager));
    EXPECT_TRUE(manager->isProcessed()) << manager->progressViewModel()->title().toStdString()
                                        << manager->progressViewModel()->subtitle().toStdString();
}

TEST_F(QuillfernManagerTest, RetryWithATokenTakesTheRecordsKind)
{
    storeToken();
    struct Row
    {
        MediaType mediaType;
        ProcessMode mode;
    };
    for (const Row &row :
         {Row{MediaType::video, ProcessMode::VIDEO}, Row{MediaType::audio, ProcessMode::AUDIO}}) {
        auto manager = makeManager(m_song);
        manager->retryProcess(m_song, row.mediaType);
        EXPECT_TRUE(manager->isProcessOngoing());
        ASSERT_NE(manager->quillfernViewModel(), nullptr);
        EXPECT_EQ(manager->quillfernViewModel()->processMode(), row.mode);
        EXPECT_EQ(manager->mediaType(), row.mediaType);
        EXPECT_EQ(manager->inputFileURL(), QUrl::fromLocalFile(m_song));
    }
}

TEST_F(QuillfernManagerTest, CompletedSeparationUpdatesRecordAndCount)
{
    storeToken();
    auto manager = makeManager(m_song);
    const int before = sessionCount();
    manager->initializeProcess(m_song);
    EXPECT_TRUE(manager->isProcessOngoing());
    ASSERT_TRUE(waitForWakeHeld(1));
    ASSERT_TRUE(waitForEnd(*manager));
    ASSERT_TRUE(manager->isProcessed()) << manager->progressViewModel()->subtitle().toStdString();
    EXPECT_FALSE(manager->isProcessOngoing());
    EXPECT_FALSE(manager->vocalOutputPath().isEmpty());
    EXPECT_FALSE(manager->musicOutputPath().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(manager->vocalOutputPath()));
    EXPECT_EQ(manager->filePath(), m_song);
    EXPECT_EQ(sessionCount(), before + 1);
    // The display may sleep again once the stems are there.
    EXPECT_TRUE(waitForWakeHeld(0));
    EXPECT_EQ(m_screenSaver.inhibited().size(), 1);

    manager->retryProcess(m_song, MediaType::audio);
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return !manager->isProcessOngoing(); }, 30000));
    EXPECT_EQ(sessionCount(), before + 2);
}

TEST_F(QuillfernManagerTest, FailureReleasesTheWakeAndShowsOneTurnLater)
{
    storeToken();
    TarnwickTest::ProcessingServerProcess::FaultSettings fault;
    fault.status = 500;
    m_server.setFault("separation-upload", fault);
    auto manager = makeManager(m_song);
    bool sheetFailedWhenOngoingEnded = true;
    QObject::connect(manager.get(), &QuillfernManager::isProcessOngoingChanged, [&] {
        if (!manager->isProcessOngoing()) {
            sheetFailedWhenOngoingEnded = manager->progressViewModel()->isProcessFailed();
        }
    });
    manager->initializeProcess(m_song);
    ASSERT_TRUE(waitForWakeHeld(1));
    ASSERT_TRUE(waitForEnd(*manager));
    EXPECT_FALSE(manager->isProcessed());
    EXPECT_FALSE(manager->isProcessOngoing());
    EXPECT_FALSE(sheetFailedWhenOngoingEnded);
    EXPECT_TRUE(waitForWakeHeld(0));
}

TEST_F(QuillfernManagerTest, ManagerEndReleasesTheWake)
{
    storeToken();
    auto manager = makeManager(m_song);
    manager->initializeProcess(m_song);
    ASSERT_TRUE(waitForWakeHeld(1));
    manager.reset();
    EXPECT_TRUE(waitForWakeHeld(0));
}

TEST_F(QuillfernManagerTest, RetryChecksTheExtensionAgain)
{
    storeToken();
    // A readable song under a name the job does not take.
    const QString refused = path(m_folder.file("song.xyz"));
    ASSERT_TRUE(QFile::copy(m_song, refused));
    auto manager = makeManager(refused);
    QStringList steps;
    QObject::connect(manager.get(), &QuillfernManager::quillfernViewModelChanged, [&] {
        QuillfernViewModel *job = manager->quillfernViewModel();
        QObject::connect(job, &QuillfernViewModel::processStateChanged,
                         [&steps, job] { steps.append(job->processStateIdentifier()); });
    });
    ProgressScreenViewModel unsupported;
    unsupported.onProcessFailed(ErrorType(ErrorCase::unsupportedOrInvalidFile));

    manager->initializeProcess(refused);
    ASSERT_TRUE(waitForEnd(*manager));
    EXPECT_EQ(manager->progressViewModel()->subtitle(), unsupported.subtitle());
    ASSERT_FALSE(manager->quillfernViewModel()->canRetryLastFailedState());

    manager->progressViewModel()->reset();
    manager->retrySeparation();
    ASSERT_TRUE(TarnwickTest::waitUntil(
        [&] {
            return !manager->isProcessOngoing() && manager->progressViewModel()->isProcessFailed();
        },
        10000));
    TarnwickTest::processEventsFor(300);
    EXPECT_EQ(manager->progressViewModel()->subtitle(), unsupported.subtitle());
    EXPECT_FALSE(steps.contains("FETCHING_INFO")) << steps.join(' ').toStdString();
    EXPECT_EQ(m_server.requestCount("separation-upload"), 0);
    EXPECT_FALSE(manager->isProcessed());
}

TEST_F(QuillfernManagerTest, ProgressAndEngineErrors)
{
    auto manager = makeManager(m_song);
    manager->onProgress(37);
    EXPECT_FLOAT_EQ(manager->progressViewModel()->currentProgress(), 0.37f);
    manager->progressDidUpdate(55);
    EXPECT_FLOAT_EQ(manager->progressViewModel()->currentProgress(), 0.55f);

    manager->setIsProcessOngoing(true);
    manager->showError("ignored title", "the engine said no");
    EXPECT_TRUE(manager->isProcessOngoing());
    ASSERT_TRUE(TarnwickTest::waitUntil(
        [&] { return manager->progressViewModel()->isProcessFailed(); }, 2000));
    EXPECT_EQ(manager->progressViewModel()->title(), "Processing Failed!");
    EXPECT_EQ(manager->progressViewModel()->subtitle(), "the engine said no");
    EXPECT_TRUE(manager->isProcessOngoing());
}

TEST_F(QuillfernManagerTest, CompletionWithoutAStartChangesNothing)
{
    auto manager = makeManager(m_song);
    const int before = sessionCount();
    manager->onComplete(m_song, m_song);
    EXPECT_FALSE(manager->isProcessed());
    EXPECT_TRUE(manager->vocalOutputPath().isEmpty());
    EXPECT_EQ(sessionCount(), before);
}

TEST_F(QuillfernManagerTest, IdleTimerSwitchesReachTheWakeInALaterTurn)
{
    ScreenHelper::disableIdleTimer();
    EXPECT_FALSE(DisplayWake::instance().isAwake());
    ASSERT_TRUE(waitForWakeHeld(1));
    EXPECT_TRUE(DisplayWake::instance().isAwake());
    ScreenHelper::enableIdleTimer();
    ScreenHelper::disableIdleTimer();
    ScreenHelper::enableIdleTimer();
    EXPECT_TRUE(DisplayWake::instance().isAwake());
    ASSERT_TRUE(waitForWakeHeld(0));
    EXPECT_FALSE(DisplayWake::instance().isAwake());
}
