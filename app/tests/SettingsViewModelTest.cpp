#include "SettingsViewModel.h"
#include "ProcessingServerProcess.h"
#include "QtWait.h"
#include "SecretStore.h"
#include "ServerSettings.h"
#include "SettingsUrlRecorder.h"
#include "SignInManager.h"
#include "UserDefaultsManager.h"
#include "UserProfileManager.h"

#include <gtest/gtest.h>
#include <QSettings>

#include <memory>

namespace {

using namespace QuillfernKit;
using Tarnwick::SettingsItem;
using Tarnwick::SettingsViewModel;
using Item = SettingsItem::Case;

constexpr int deadlineMs = 10000;

class SettingsViewModelTest : public testing::Test
{
protected:
    SettingsViewModelTest()
    {
        static const bool loaded = TarnwickPlatform::SecretStore::shared().load();
        (void)loaded;
        server.start();
        qputenv(ServerSettings::baseURLVariable, server.baseUrl().toString().toUtf8());
        UserProfileManager::clearStoredUserData();
        // Made once the server's address is set: it reads it when made.
        manager = std::make_unique<SignInManager>();
    }
    ~SettingsViewModelTest() override { qunsetenv(ServerSettings::baseURLVariable); }

    // A server account whose sign-in info and profile are stored as a
    // Google sign-in stores them.
    QString signIn(bool withProfile = true)
    {
        SignInManager guest;
        guest.createGuestAccount(0);
        EXPECT_TRUE(TarnwickTest::waitUntil(
            [] { return UserDefaultsManager::getProfileModel().has_value(); }, deadlineMs));
        UserSignInInfoModel info;
        info.userName = QStringLiteral("Ada Example");
        info.email = QStringLiteral("ada@example.org");
        info.userProfileIconUrl = QStringLiteral("https://127.0.0.1:9/avatar.png");
        UserDefaultsManager::setUserSignInInfo(info);
        ProfileModel profile = *UserDefaultsManager::getProfileModel();
        profile.fullName = QStringLiteral("Ada Example");
        profile.email = QStringLiteral("ada@example.org");
        if (withProfile) {
            UserProfileManager::storeProfile(profile);
        } else {
            UserDefaultsManager::setProfileModel(std::nullopt);
        }
        server.clearRequests();
        return UserDefaultsManager::authorizationToken().value_or(QString());
    }

    // A page as the home screen makes it, on screen.
    std::unique_ptr<SettingsViewModel> shownPage()
    {
        auto page = std::make_unique<SettingsViewModel>();
        page->setSignInManager(manager.get());
        page->updateAccountRows();
        return page;
    }

    // A guest login after the given one stored a new token and its profile.
    bool newGuestTokenStored(const QString &oldToken)
    {
        return TarnwickTest::waitUntil(
            [&] {
                const auto token = UserDefaultsManager::authorizationToken();
                return token && !token->isEmpty() && *token != oldToken &&
                       UserDefaultsManager::getProfileModel().has_value() &&
                       !SignInManager::isGuestLoginRunning();
            },
            deadlineMs);
    }

    TarnwickTest::ProcessingServerProcess server;
    // The home screen's manager, which outlives the page.
    std::unique_ptr<SignInManager> manager;
};

const QList<Item> guestRows{Item::MORE_FROM_US, Item::ABOUT};
const QList<Item> signedInRows{Item::MORE_FROM_US, Item::ABOUT, Item::DELETE_ACCOUNT, Item::LOGOUT};

TEST_F(SettingsViewModelTest, RowsAndCardFollowTheStoredAccount)
{
    struct Case
    {
        const char *name;
        bool signedIn;
        bool profileStored;
        QList<Item> nonMajorItems;
        bool profileCard;
    };
    const Case cases[] = {
        {"guest", false, false, guestRows, false},
        {"signed in", true, true, signedInRows, true},
        {"signed in without a profile", true, false, signedInRows, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UserProfileManager::clearStoredUserData();
        if (c.signedIn) {
            signIn(c.profileStored);
        }
        const auto page = shownPage();
        EXPECT_EQ(page->majorItems(),
                  (QList<Item>{Item::SEND_FEEDBACK, Item::REQUEST_FEATURE, Item::RATE_US}));
        EXPECT_EQ(page->nonMajorItems(), c.nonMajorItems);
        EXPECT_EQ(page->showsProfileCard(), c.profileCard);
        QStringList titles;
        for (const QVariantList &section : {page->majorItemRows(), page->nonMajorItemRows()}) {
            for (const QVariant &row : section) {
                titles << row.toMap().value(QStringLiteral("title")).toString();
            }
        }
        EXPECT_FALSE(titles.contains(QStringLiteral("Share App")));
        EXPECT_EQ(titles.first(), QStringLiteral("Send Feedback"));
    }
}

TEST_F(SettingsViewModelTest, ComingBackOnScreenDoesNotRepeatTheAccountRows)
{
    signIn();
    const auto page = shownPage();
    page->handleItemTap(int(Item::ABOUT));
    EXPECT_TRUE(page->showAbout());
    page->setShowAbout(false);
    page->updateAccountRows();
    page->updateAccountRows();
    EXPECT_EQ(page->nonMajorItems(), signedInRows);
}

TEST_F(SettingsViewModelTest, RowTapsRaiseTheirFlags)
{
    signIn();
    struct Case
    {
        Item item;
        bool (SettingsViewModel::*flag)() const;
    };
    const Case cases[] = {
        {Item::SEND_FEEDBACK, &SettingsViewModel::showFeedback},
        {Item::REQUEST_FEATURE, &SettingsViewModel::showRequestFeature},
        {Item::RATE_US, &SettingsViewModel::showRatingDialog},
        {Item::ABOUT, &SettingsViewModel::showAbout},
        {Item::DELETE_ACCOUNT, &SettingsViewModel::showDeleteAccountAlert},
        {Item::LOGOUT, &SettingsViewModel::showLogoutAlert},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(SettingsItem::title(c.item).toStdString());
        const auto page = shownPage();
        EXPECT_FALSE(((*page).*c.flag)());
        page->handleItemTap(int(c.item));
        EXPECT_TRUE(((*page).*c.flag)());
    }
}

TEST_F(SettingsViewModelTest, LogoutLogsInOneNewGuestAndShowsTheLoginCard)
{
    const QString oldToken = signIn();
    const auto page = shownPage();
    page->logout();
    // Signed out at once, before the guest login answers.
    EXPECT_FALSE(page->hasSignInInfo());
    EXPECT_FALSE(page->showsProfileCard());
    EXPECT_EQ(page->nonMajorItems(), guestRows);
    EXPECT_FALSE(UserDefaultsManager::getUserSignInInfo().has_value());

    ASSERT_TRUE(newGuestTokenStored(oldToken));
    TarnwickTest::processEventsFor(300);
    EXPECT_EQ(server.requestsTo(QStringLiteral("guest-login")).size(), 1);
    // The stored guest profile does not reach the open page.
    EXPECT_FALSE(page->showsProfileCard());
}

TEST_F(SettingsViewModelTest, LogoutsGuestLoginOutlivesThePage)
{
    const QString oldToken = signIn();
    shownPage()->logout();
    ASSERT_TRUE(newGuestTokenStored(oldToken));
    TarnwickTest::processEventsFor(300);
    EXPECT_EQ(server.requestsTo(QStringLiteral("guest-login")).size(), 1);
}

TEST_F(SettingsViewModelTest, DeletionShowsAccountDeletedOverTheLoginCard)
{
    const QString oldToken = signIn();
    const auto page = shownPage();
    page->deleteAccount();
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return page->showSuccessAlert(); }, deadlineMs));
    EXPECT_FALSE(page->showFailureAlert());
    EXPECT_FALSE(page->showsProfileCard());
    EXPECT_EQ(page->nonMajorItems(), guestRows);
    EXPECT_EQ(server.requestsTo(QStringLiteral("delete-account")).size(), 1);

    ASSERT_TRUE(newGuestTokenStored(oldToken));
    TarnwickTest::processEventsFor(300);
    EXPECT_EQ(server.requestsTo(QStringLiteral("guest-login")).size(), 1);
}

TEST_F(SettingsViewModelTest, DeletionAfterThePageWentStillLogsInOneGuest)
{
    const QString oldToken = signIn();
    shownPage()->deleteAccount();
    ASSERT_TRUE(newGuestTokenStored(oldToken));
    TarnwickTest::processEventsFor(300);
    EXPECT_EQ(server.requestsTo(QStringLiteral("delete-account")).size(), 1);
    EXPECT_EQ(server.requestsTo(QStringLiteral("guest-login")).size(), 1);
}

TEST_F(SettingsViewModelTest, FailedDeletionKeepsTheAccount)
{
    const QString token = signIn();
    server.setFault(QStringLiteral("delete-account"), {.status = 500});
    const auto page = shownPage();
    page->deleteAccount();
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return page->showFailureAlert(); }, deadlineMs));
    EXPECT_FALSE(page->showSuccessAlert());
    EXPECT_TRUE(page->showsProfileCard());
    EXPECT_EQ(page->nonMajorItems(), signedInRows);
    EXPECT_EQ(UserDefaultsManager::authorizationToken(), token);
    EXPECT_TRUE(UserDefaultsManager::getUserSignInInfo().has_value());
    EXPECT_TRUE(server.requestsTo(QStringLiteral("guest-login")).isEmpty());
}

TEST_F(SettingsViewModelTest, ClosingTheSignInSheetReadsTheAccountAgain)
{
    const auto page = shownPage();
    page->refreshAccount();
    EXPECT_EQ(page->nonMajorItems(), guestRows);
    signIn();
    page->refreshAccount();
    EXPECT_TRUE(page->showsProfileCard());
    EXPECT_EQ(page->profileFullName().toString(), QStringLiteral("Ada Example"));
    EXPECT_EQ(page->profileEmail().toString(), QStringLiteral("ada@example.org"));
    EXPECT_EQ(page->imageURL(), QStringLiteral("https://127.0.0.1:9/avatar.png"));
    EXPECT_EQ(page->nonMajorItems(), signedInRows);
}

TEST_F(SettingsViewModelTest, MoreFromUsOpensTheConfiguredDeveloperPage)
{
    const QString configured = QStringLiteral("https://developer.test/configured");
    QSettings().setValue(QLatin1String(Tarnwick::ExternalURLHelper::appStoreProfileURLKey),
                         configured);
    TarnwickTest::SettingsUrlRecorder opened(QStringLiteral("https"));
    shownPage()->handleItemTap(int(Item::MORE_FROM_US));
    QSettings().remove(QLatin1String(Tarnwick::ExternalURLHelper::appStoreProfileURLKey));
    EXPECT_EQ(opened.urls(), QList<QUrl>{QUrl(configured)});
}

} // namespace
