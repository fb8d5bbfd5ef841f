#include "HomeScreenViewModel.h"

#include "FileInfoVerifier.h"

#include "ProfileDialogModel.h"
#include "QtWait.h"
#include "RecordingHomeScreenServices.h"
#include "SignInProviderError.h"
#include "TestEnvironment.h"
#include "TestMedia.h"
#include "UserDefaultsManager.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <climits>
#include <cmath>
#include <limits>

using QuillfernKit::AnalyticsHelper;
using Tarnwick::FeatureType;
using Tarnwick::HomeScreenViewModel;
using TarnwickTest::RecordingHomeScreenServices;

namespace {

QUrl urlOf(const std::filesystem::path &path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

class HomeScreenViewModelTest : public testing::Test
{
protected:
    std::shared_ptr<RecordingHomeScreenServices> services =
        std::make_shared<RecordingHomeScreenServices>();
    HomeScreenViewModel viewModel{services};
    TarnwickTest::TempFolder folder;
    TarnwickTest::TestMedia media{folder.path()};
};

} // namespace

TEST_F(HomeScreenViewModelTest, StartsOnSeparationWithNothingPresented)
{
    EXPECT_EQ(viewModel.selectedFeature(), FeatureType::QUILLFERN);
    EXPECT_FALSE(viewModel.showPickerOptionSheet());
    EXPECT_FALSE(viewModel.showSettings());
    EXPECT_FALSE(viewModel.showCompareScreen_NR());
    EXPECT_FALSE(viewModel.showCompareScreen_QF());
    EXPECT_FALSE(viewModel.showProfileDialog());
    EXPECT_FALSE(viewModel.showAlertView());
    EXPECT_FALSE(viewModel.fileInfoModel_NR());
    EXPECT_FALSE(viewModel.fileInfoModel_QF());
}

TEST_F(HomeScreenViewModelTest, APickBuildsTheChosenFeaturesRecordFromTheFirstFileOnly)
{
    const QUrl video = urlOf(media.mp4WithSound("a.mp4", 2));
    const QUrl audio = urlOf(media.mp3Tone("b.mp3", {.seconds = 1}));

    viewModel.setSelectedFeature(FeatureType::NOISE_REDUCER);
    viewModel.setShowPickerOptionSheet(true);
    // The record is there by the time the flag goes up.
    bool recordReady = false;
    QObject::connect(&viewModel, &HomeScreenViewModel::showCompareScreen_NRChanged,
                     [&] { recordReady = viewModel.fileInfoModel_NR().has_value(); });
    viewModel.didImportFiles({audio, video});
    EXPECT_TRUE(recordReady);
    EXPECT_FALSE(viewModel.showPickerOptionSheet());
    EXPECT_TRUE(viewModel.showCompareScreen_NR());
    EXPECT_FALSE(viewModel.showCompareScreen_QF());
    ASSERT_TRUE(viewModel.fileInfoModel_NR());
    EXPECT_EQ(viewModel.fileInfoModel_NR()->filePath, audio.toLocalFile());
    EXPECT_EQ(viewModel.fileInfoModel_NR()->fileType, QuillfernKit::FileType::Audio);
    EXPECT_EQ(viewModel.filePath_NR(), audio.toLocalFile());
    EXPECT_FALSE(viewModel.fileInfoModel_QF());

    viewModel.backToHome();
    viewModel.setSelectedFeature(FeatureType::QUILLFERN);
    viewModel.didImportFiles({video});
    EXPECT_TRUE(viewModel.showCompareScreen_QF());
    EXPECT_FALSE(viewModel.showCompareScreen_NR());
    ASSERT_TRUE(viewModel.fileInfoModel_QF());
    EXPECT_EQ(viewModel.fileInfoModel_QF()->filePath, video.toLocalFile());
    EXPECT_EQ(viewModel.fileInfoModel_QF()->mediaType, QuillfernKit::MediaType::video);
    EXPECT_NEAR(viewModel.fileInfoModel_QF()->duration, 2000, 100);
    // The other feature's record stays.
    EXPECT_EQ(viewModel.filePath_NR(), audio.toLocalFile());
}

TEST_F(HomeScreenViewModelTest, AnEmptyPickOnlyClosesTheCover)
{
    viewModel.setShowPickerOptionSheet(true);
    QSignalSpy qf(&viewModel, &HomeScreenViewModel::showCompareScreen_QFChanged);
    QSignalSpy nr(&viewModel, &HomeScreenViewModel::showCompareScreen_NRChanged);
    viewModel.didImportFiles({});
    EXPECT_FALSE(viewModel.showPickerOptionSheet());
    EXPECT_FALSE(viewModel.fileInfoModel_QF());
    EXPECT_FALSE(viewModel.fileInfoModel_NR());
    EXPECT_EQ(qf.count() + nr.count(), 0);
}

TEST_F(HomeScreenViewModelTest, EachShowingOfTheCoverGetsItsOwnImportSheet)
{
    using namespace iOS_MediaPicker;
    EXPECT_EQ(viewModel.importFilesViewModel(), nullptr);
    viewModel.setShowPickerOptionSheet(true);
    QPointer<ImportFilesViewModel> first = viewModel.importFilesViewModel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->delegate(), static_cast<ImportFilesViewModelDelegate *>(&viewModel));
    EXPECT_EQ(first->selectionLimit(), SelectionLimit::one);

    const auto &options = first->importFromOptions();
    ASSERT_EQ(options.size(), 3);
    EXPECT_EQ(options.at(0).kind(), ImportFromOptionsType::Kind::photos);
    EXPECT_EQ(options.at(0).formats(), QList{MediaFormat::video});
    EXPECT_EQ(options.at(1).kind(), ImportFromOptionsType::Kind::files);
    EXPECT_EQ(options.at(1).formats(), (QList{MediaFormat::video, MediaFormat::audio}));
    EXPECT_EQ(options.at(2).kind(), ImportFromOptionsType::Kind::url);
    const QuillfernKit::FileInfoVerifier verifier;
    EXPECT_EQ(options.at(2).fileExtensions(),
              verifier.audioFileFormats + verifier.videoFileExtensions);
    EXPECT_EQ(options.at(2).fileExtensions().size(), 60);
    const ConfigurationModel custom = first->configuration(PresentedPicker::customPicker);
    EXPECT_EQ(custom.mediaTypes(), QList{MediaFormat::video});
    EXPECT_EQ(custom.enabledFeatures(),
              (QList{MediaPickerFeature::fileBrowser, MediaPickerFeature::camera}));

    viewModel.setShowPickerOptionSheet(false);
    EXPECT_EQ(viewModel.importFilesViewModel(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    viewModel.setShowPickerOptionSheet(true);
    EXPECT_NE(viewModel.importFilesViewModel(), nullptr);
}

TEST_F(HomeScreenViewModelTest, ASheetsPickReachesTheHomeScreenAndClosesTheCover)
{
    using namespace iOS_MediaPicker;
    const QUrl audio = urlOf(media.mp3Tone("picked.mp3", {.seconds = 1}));
    viewModel.setShowPickerOptionSheet(true);
    ImportFilesViewModel *sheet = viewModel.importFilesViewModel();
    sheet->onOptionTapped(1);
    ASSERT_NE(sheet->mediaPickerViewModel(), nullptr);

    PhotoPickerModel item;
    item.url = audio;
    sheet->getAssets(MediaItems{{item}});

    EXPECT_FALSE(viewModel.showPickerOptionSheet());
    EXPECT_EQ(viewModel.filePath_QF(), audio.toLocalFile());
    EXPECT_TRUE(viewModel.showCompareScreen_QF());
}

TEST_F(HomeScreenViewModelTest, BackToHomeClearsTheProfileAndBothResultScreens)
{
    viewModel.showProfile();
    viewModel.setShowCompareScreen_NR(true);
    viewModel.setShowCompareScreen_QF(true);
    viewModel.backToHome();
    EXPECT_FALSE(viewModel.showProfileDialog());
    EXPECT_FALSE(viewModel.showCompareScreen_NR());
    EXPECT_FALSE(viewModel.showCompareScreen_QF());
}

TEST_F(HomeScreenViewModelTest, StepEvents)
{
    using QuillfernKit::ProcessState;
    using QuillfernKit::QuillfernProcessState;
    const QuillfernProcessState converting = QuillfernProcessState::CONVERTING("a", "v", "m");
    const ProcessState uploading = ProcessState::UPLOADING("a", 3);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        bool denoise;
        bool retry;
        AnalyticsHelper::State status;
        std::optional<double> duration;
        QString name;
        QString status_text;
        std::optional<double> bucketed;
    };
    const std::vector<Case> cases = {
        {false,
         false,
         AnalyticsHelper::State::STARTED,
         {},
         "TWK_PROCESS_ANALYTICS_iOS_PROD",
         "STARTED",
         {}},
        {false, true, AnalyticsHelper::State::SUCCESS, 3.2, "TWK_RETRY_PROCESS_ANALYTICS_iOS_PROD",
         "SUCCESS", 3.2},
        {true, false, AnalyticsHelper::State::FAILED, -4, "NR_PROCESS_ANALYTICS_iOS_PROD", "FAILED",
         0},
        {true, true, AnalyticsHelper::State::CANCELLED, nan, "NR_RETRY_PROCESS_ANALYTICS_iOS_PROD",
         "CANCELLED", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        services->events.clear();
        services->bucketedSeconds.clear();
        if (c.denoise) {
            viewModel.logDenoiseStep(uploading, c.status, c.duration, c.retry);
        } else {
            viewModel.logTWKProcessAnalytics(converting, c.status, c.duration, c.retry);
        }
        ASSERT_EQ(services->events.size(), 1);
        const auto &event = services->events.constFirst();
        EXPECT_EQ(event.name, c.name);
        QVariantMap expected{
            {"step_name", c.denoise ? uploading.firebaseKey() : converting.firebaseKey()},
            {"status", c.status_text}};
        if (c.bucketed) {
            expected.insert("duration", QStringLiteral("bucket of %1").arg(*c.bucketed));
            EXPECT_EQ(services->bucketedSeconds, QList<double>{*c.bucketed});
        }
        EXPECT_EQ(event.parameters, expected);
    }
    EXPECT_EQ(converting.firebaseKey(), "converting");
}

TEST_F(HomeScreenViewModelTest, PlainEventsAreForwardedUnchanged)
{
    viewModel.logAnalytics("iOS_MEDIA_PICKER_CLICK", "values", "FILES");
    ASSERT_EQ(services->events.size(), 1);
    EXPECT_EQ(services->events.constFirst().name, "iOS_MEDIA_PICKER_CLICK_PROD");
    EXPECT_EQ(services->events.constFirst().parameters, (QVariantMap{{"values", "FILES"}}));
    EXPECT_TRUE(viewModel.onClickAsset(0));
    EXPECT_TRUE(viewModel.onClickAsset(7));
}

TEST_F(HomeScreenViewModelTest, RatingIntervalIsAtLeastOne)
{
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<double, int>> cases = {
        {5, 5},          {1, 1},         {0, 1},
        {-1, 1},         {2.9, 2},       {std::numeric_limits<double>::quiet_NaN(), 1},
        {1e30, INT_MAX}, {inf, INT_MAX}, {-inf, 1},
        {-1e30, 1},
    };
    for (const auto &[stored, expected] : cases) {
        SCOPED_TRACE(stored);
        services->interval = stored;
        EXPECT_EQ(viewModel.ratingDialogConfig(), std::make_pair(true, expected));
    }
    services->showRating = false;
    EXPECT_FALSE(viewModel.ratingDialogConfig().first);
}

TEST_F(HomeScreenViewModelTest, ASignInFailureShowsItsAlertOneTurnLater)
{
    viewModel.showProfile();
    viewModel.signInDidFail(std::nullopt);
    EXPECT_FALSE(viewModel.showProfileDialog());
    EXPECT_FALSE(viewModel.showAlertView());
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return viewModel.showAlertView(); }, 2000));
    EXPECT_EQ(viewModel.alertTitle(), "Sign-in Failed");
    EXPECT_EQ(viewModel.alertMessage(), "Couldn't sign in. Please try again.");
}

TEST_F(HomeScreenViewModelTest, ACancelledSignInOnlyRefreshes)
{
    viewModel.showProfile();
    QSignalSpy refreshed(viewModel.refreshModel(),
                         &QuillfernKit::RefreshModel::refreshTriggerChanged);
    QuillfernKit::SignInError cancelled;
    cancelled.domain = QString::fromLatin1(TarnwickPlatform::SignInProviderError::googleDomain);
    cancelled.code = TarnwickPlatform::SignInProviderError::googleCanceled;
    viewModel.signInDidFail(cancelled);
    TarnwickTest::processEventsFor(50);
    EXPECT_EQ(refreshed.count(), 1);
    EXPECT_TRUE(viewModel.showProfileDialog());
    EXPECT_FALSE(viewModel.showAlertView());
}

TEST_F(HomeScreenViewModelTest, TheProfileDialogActsThroughTheViewModelAndFollowsItsRefreshes)
{
    using QuillfernKit::UserDefaultsManager;
    QuillfernKit::ProfileDialogModel dialog;
    dialog.setDelegate(&viewModel);
    dialog.setRefreshModel(viewModel.refreshModel());
    EXPECT_FALSE(dialog.isSignedIn());

    // A sign-in that stored the account shows in the open dialog.
    QuillfernKit::UserSignInInfoModel info;
    info.userName = QStringLiteral("Ada Example");
    info.email = QStringLiteral("ada@example.org");
    UserDefaultsManager::setUserSignInInfo(info);
    viewModel.signInDidSucceed();
    EXPECT_TRUE(dialog.isSignedIn());
    EXPECT_EQ(dialog.userName(), "Ada Example");
    UserDefaultsManager::setUserSignInInfo(std::nullopt);

    viewModel.showProfile();
    dialog.dismiss();
    EXPECT_FALSE(viewModel.showProfileDialog());

    // The view model owns one refresh model for every dialog it shows.
    EXPECT_EQ(viewModel.refreshModel(), viewModel.refreshModel());
    EXPECT_EQ(viewModel.refreshModel()->parent(), &viewModel);
}

TEST_F(HomeScreenViewModelTest, AnAppleSignInFailureGoesThroughTheSignInManager)
{
    // A stored token: the manager's fallback has no guest account to make.
    QuillfernKit::UserDefaultsManager::setAuthorizationToken(QStringLiteral("stored-token"));
    using TarnwickPlatform::SignInProviderError;
    struct Case
    {
        int code;
        bool alert;
    };
    for (const Case test : {Case{SignInProviderError::appleCanceled, false},
                            Case{SignInProviderError::appleFailed, true}}) {
        viewModel.setShowAlertView(false);
        viewModel.showProfile();
        QSignalSpy refreshed(viewModel.refreshModel(),
                             &QuillfernKit::RefreshModel::refreshTriggerChanged);
        QuillfernKit::SignInError error;
        error.domain = QString::fromLatin1(SignInProviderError::appleDomain);
        error.code = test.code;
        error.localizedDescription = QStringLiteral("The authorization failed.");
        viewModel.didFailAppleSignIn(error);
        EXPECT_EQ(refreshed.count(), 1) << test.code;
        EXPECT_EQ(viewModel.showProfileDialog(), !test.alert) << test.code;
        // The alert comes one turn of the event loop later.
        TarnwickTest::processEventsFor(50);
        EXPECT_EQ(viewModel.showAlertView(), test.alert) << test.code;
        if (test.alert) {
            EXPECT_EQ(viewModel.alertTitle(), "Sign-in Failed");
            EXPECT_EQ(viewModel.alertMessage(), "The authorization failed.");
        }
    }
    QuillfernKit::UserDefaultsManager::removeAuthorizationToken();
}
