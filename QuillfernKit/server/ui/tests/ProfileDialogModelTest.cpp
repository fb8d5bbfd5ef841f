#include "ProfileDialogModel.h"
#include "AccountTestEnvironment.h"
#include "AvatarAddress.h"
#include "UserDefaultsManager.h"

#include <AppleSignInProvider.h>
#include <AppleSignInResult.h>
#include <HeadlessBrowser.h>

#include <QSignalSpy>

namespace {

using namespace QuillfernKit;
using namespace TarnwickTest;

// Records what the profile dialog hands on.
class RecordingProfileDelegate : public QObject, public ProfileDialogDelegate
{
    Q_OBJECT

public:
    void dismissProfileDialog() override { calls << "dismiss"; }
    void didCompleteAppleSignIn(const TarnwickPlatform::AppleSignInResult &) override
    {
        calls << "appleSucceeded";
    }
    void linkGoogleAccount() override { calls << "google"; }
    void didFailAppleSignIn(const SignInError &error) override
    {
        calls << "appleFailed";
        lastError = error;
    }
    void logout() override { calls << "logout"; }
    void deleteAccount() override { calls << "delete"; }

    QStringList calls;
    SignInError lastError;
};

class ProfileDialogModelTest : public AccountTestEnvironment
{
};

TEST_F(ProfileDialogModelTest, NameAndAddressFallBackToTheStoredProfile)
{
    using Info = UserSignInInfoModel;
    const struct
    {
        const char *name;
        std::optional<Info> info;
        std::optional<ProfileModel> profile;
        bool signedIn;
        QString userName;
        QString email;
    } cases[] = {
        {"guest", std::nullopt, ProfileModel{7, "Guest Name", "g@example.org"}, false, "Guest Name",
         "g@example.org"},
        {"signed in", Info{"Ada", {}, {}, "ada@example.org", {}, AuthProviderType::GOOGLE},
         ProfileModel{7, "Ada Lovelace", "other@example.org"}, true, "Ada", "ada@example.org"},
        {"name from the profile", Info{{}, {}, {}, {}, {}, AuthProviderType::APPLE},
         ProfileModel{7, "Ada Lovelace", "p@example.org"}, true, "Ada Lovelace", "p@example.org"},
        {"neither", Info{{}, {}, {}, {}, {}, AuthProviderType::APPLE}, std::nullopt, true, "", ""},
        {"profile without names", Info{{}, {}, {}, {}, {}, AuthProviderType::GOOGLE},
         ProfileModel{7, {}, {}}, true, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaultsManager::setUserSignInInfo(c.info);
        UserDefaultsManager::setProfileModel(c.profile);
        ProfileDialogModel model;
        EXPECT_EQ(model.isSignedIn(), c.signedIn);
        EXPECT_EQ(model.userName(), c.userName);
        EXPECT_EQ(model.email(), c.email);
    }
}

TEST_F(ProfileDialogModelTest, AGuestTokenAloneShowsTheGuestForm)
{
    signInAsGuest();
    ProfileDialogModel model;
    EXPECT_FALSE(model.isSignedIn());
}

TEST_F(ProfileDialogModelTest, EachTriggerReadsTheAccountAgain)
{
    RefreshModel refresh;
    ProfileDialogModel model;
    model.setRefreshModel(&refresh);
    QSignalSpy reads(&model, &ProfileDialogModel::accountChanged);
    ASSERT_FALSE(model.isSignedIn());

    UserDefaultsManager::setUserSignInInfo(
        UserSignInInfoModel{"Ada", {}, {}, "ada@example.org", {}, AuthProviderType::GOOGLE});
    EXPECT_FALSE(model.isSignedIn()) << "read before the owner asked";
    refresh.triggerRefresh();
    refresh.triggerRefresh();
    EXPECT_FALSE(refresh.refreshTrigger());
    EXPECT_EQ(reads.count(), 2);
    EXPECT_TRUE(model.isSignedIn());
    EXPECT_EQ(model.userName(), "Ada");

    UserProfileManager::clearStoredUserData();
    refresh.triggerRefresh();
    EXPECT_TRUE(refresh.refreshTrigger());
    EXPECT_FALSE(model.isSignedIn());
}

TEST_F(ProfileDialogModelTest, ActionsGoToTheDelegateOnce)
{
    RecordingProfileDelegate delegate;
    ProfileDialogModel model;
    model.setDelegate(&delegate);
    model.dismiss();
    model.logout();
    model.deleteAccount();
    EXPECT_EQ(delegate.calls, (QStringList{"dismiss", "logout", "delete"}));

    model.linkGoogleAccount();
    EXPECT_EQ(delegate.calls.size(), 3) << "Google is linked on a later turn";
    ASSERT_TRUE(waitUntil([&delegate] { return delegate.calls.size() == 4; }));
    EXPECT_EQ(delegate.calls.last(), "google");
    settle(50);
    EXPECT_EQ(delegate.calls.size(), 4);
}

TEST_F(ProfileDialogModelTest, AFailedAppleSignInIsPassedOn)
{
    TarnwickPlatformTest::HeadlessBrowser browser;
    // No redirect page configured: the provider fails at once.
    TarnwickPlatform::AppleSignInProvider apple({}, browser.launcher(), nullptr);
    RecordingProfileDelegate delegate;
    ProfileDialogModel model;
    model.setDelegate(&delegate);
    model.setAppleSignInProvider(&apple);
    model.signInWithApple();
    ASSERT_TRUE(waitUntil([&delegate] { return !delegate.calls.isEmpty(); }));
    EXPECT_EQ(delegate.calls, QStringList{"appleFailed"});
    EXPECT_EQ(delegate.lastError.code, TarnwickPlatform::SignInProviderError::appleFailed);
}

TEST_F(ProfileDialogModelTest, WithTheDelegateGoneNothingHappens)
{
    ProfileDialogModel model;
    {
        RecordingProfileDelegate delegate;
        model.setDelegate(&delegate);
        model.linkGoogleAccount();
    }
    EXPECT_EQ(model.delegateObject(), nullptr);
    model.dismiss();
    model.logout();
    model.deleteAccount();
    settle(50); // the posted Google call finds no delegate
}

TEST_F(ProfileDialogModelTest, OnlyRemoteAvatarAddressesAreKept)
{
    const struct
    {
        const char *text;
        bool kept;
    } cases[] = {
        {"https://lh3.example.org/a/photo=s50-c", true},
        {"HTTPS://lh3.example.org/a.png", true},
        {"http://127.0.0.1:8765/avatar.png", true},
        {"http://[::1]:8765/avatar.png", true},
        {"http://localhost/avatar.png", true},
        {"http://example.org/avatar.png", false},
        {"http://127.0.0.1.example.org/avatar.png", false},
        {"file:///home/user/avatar.png", false},
        {"qrc:/QuillfernKit/Server/qml/icons/close-circle.svg", false},
        {"data:image/png;base64,iVBORw0KGgo=", false},
        {"ftp://example.org/avatar.png", false},
        {"/home/user/avatar.png", false},
        {"https://", false},
        {"not a url", false},
        {"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        UserDefaultsManager::setUserSignInInfo(UserSignInInfoModel{
            "Ada", {}, {}, {}, QString::fromUtf8(c.text), AuthProviderType::GOOGLE});
        ProfileDialogModel model;
        EXPECT_EQ(!model.avatarURL().isEmpty(), c.kept);
        EXPECT_EQ(AvatarAddress::fromText(QString::fromUtf8(c.text)).isEmpty(), !c.kept);
    }
}

} // namespace

#include "ProfileDialogModelTest.moc"
