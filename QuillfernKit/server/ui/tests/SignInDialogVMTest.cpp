#include "SignInDialogVM.h"
#include "AccountTestEnvironment.h"
#include "ManualRetryTimer.h"
#include "UserDefaultsManager.h"

#include <AppleSignInProvider.h>
#include <FakeSignInProvider.h>
#include <GoogleSignInProvider.h>
#include <HeadlessBrowser.h>
#include <ManualSignInTimer.h>

#include <QSignalSpy>
#include <QTcpServer>

namespace {

using namespace QuillfernKit;
using namespace TarnwickTest;
using TarnwickPlatform::AppleSignInConfiguration;
using TarnwickPlatform::AppleSignInProvider;
using TarnwickPlatform::GoogleSignInProvider;
using TarnwickPlatform::SignInProviderError;
using TarnwickPlatformTest::FakeSignInProvider;

const QString fallbackMessage = QString::fromUtf8(SignInDialogVM::fallbackErrorMessage);

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The dialog's view model over real providers that sign in at the fake
// service through a headless browser, and the stand-in server.
class SignInDialogVMTest : public AccountTestEnvironment
{
protected:
    SignInDialogVMTest()
        : signInTimer(std::make_shared<TarnwickPlatformTest::ManualSignInTimer>()),
          google(fake.googleConfiguration(), browser.launcher(), signInTimer),
          apple(fake.appleConfiguration(freePort()), browser.launcher(), signInTimer),
          // Without a redirect page configured, Apple sign-in fails at once.
          unconfiguredApple(AppleSignInConfiguration{}, browser.launcher(), signInTimer),
          viewModel({&google, &apple, std::make_shared<ManualRetryTimer>()})
    {
    }

    // Waits for the dialog to be asked to close or to show a failure.
    bool waitForOutcome(SignInDialogVM &vm)
    {
        const bool done = waitUntil([&vm] { return vm.shouldDismiss() || vm.hasSignInError(); });
        settle(100);
        return done;
    }

    FakeSignInProvider fake;
    TarnwickPlatformTest::HeadlessBrowser browser;
    std::shared_ptr<TarnwickPlatformTest::ManualSignInTimer> signInTimer;
    GoogleSignInProvider google;
    AppleSignInProvider apple;
    AppleSignInProvider unconfiguredApple;
    SignInDialogVM viewModel;
};

TEST_F(SignInDialogVMTest, AGoogleSignInThatTheServerAcceptsDismissesOnce)
{
    QSignalSpy dismissals(&viewModel, &SignInDialogVM::shouldDismissChanged);
    viewModel.signInWithGoogle();
    ASSERT_TRUE(waitForOutcome(viewModel));
    EXPECT_TRUE(viewModel.shouldDismiss());
    EXPECT_FALSE(viewModel.hasSignInError());
    EXPECT_EQ(dismissals.count(), 1);
    EXPECT_EQ(UserDefaultsManager::getUserSignInInfo()->email, "ada@example.org");

    // Nothing sets it back, and a second success does not ask again.
    viewModel.signInDidSucceed();
    EXPECT_TRUE(viewModel.shouldDismiss());
    EXPECT_EQ(dismissals.count(), 1);
}

TEST_F(SignInDialogVMTest, DecliningInTheBrowserDismissesWithoutAMessage)
{
    fake.setMode(FakeSignInProvider::Mode::Deny);
    viewModel.signInWithGoogle();
    ASSERT_TRUE(waitForOutcome(viewModel));
    EXPECT_TRUE(viewModel.shouldDismiss());
    EXPECT_FALSE(viewModel.hasSignInError());
    EXPECT_TRUE(viewModel.signInErrorMessage().isEmpty());
}

TEST_F(SignInDialogVMTest, AServerRefusalShowsItsDescriptionUntilAcknowledged)
{
    server.setFault("google-login", {500, false, 0, false, -1});
    QSignalSpy messages(&viewModel, &SignInDialogVM::signInErrorMessageChanged);
    viewModel.signInWithGoogle();
    ASSERT_TRUE(waitForOutcome(viewModel));
    EXPECT_FALSE(viewModel.shouldDismiss());
    ASSERT_TRUE(viewModel.hasSignInError());
    EXPECT_FALSE(viewModel.signInErrorMessage().isEmpty());
    EXPECT_NE(viewModel.signInErrorMessage(), fallbackMessage);

    viewModel.clearSignInError();
    EXPECT_FALSE(viewModel.hasSignInError());
    EXPECT_TRUE(viewModel.signInErrorMessage().isEmpty());

    // Every button works again: a second failure shows the alert again.
    viewModel.signInWithGoogle();
    ASSERT_TRUE(waitForOutcome(viewModel));
    EXPECT_TRUE(viewModel.hasSignInError());
    EXPECT_FALSE(viewModel.shouldDismiss());
    EXPECT_EQ(messages.count(), 3);
}

TEST_F(SignInDialogVMTest, FailureOutcomes)
{
    const SignInError described{SignInProviderError::googleDomain, -1, "The network is down."};
    const SignInError wordless{SignInProviderError::googleDomain, -1, ""};
    const SignInError googleCancel{SignInProviderError::googleDomain, -5, "cancelled"};
    const SignInError appleCancel{SignInProviderError::appleDomain, 1001, "cancelled"};
    const struct
    {
        const char *name;
        std::optional<SignInError> error;
        bool dismisses;
        QString message;
    } cases[] = {
        {"no error", std::nullopt, false, fallbackMessage},
        {"described", described, false, "The network is down."},
        {"without a description", wordless, false, fallbackMessage},
        {"Google cancellation", googleCancel, true, QString()},
        {"Apple cancellation", appleCancel, true, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SignInDialogVM vm;
        vm.signInDidFail(c.error);
        EXPECT_EQ(vm.shouldDismiss(), c.dismisses);
        EXPECT_EQ(vm.hasSignInError(), !c.dismisses);
        EXPECT_EQ(vm.signInErrorMessage(), c.message);
    }
}

TEST_F(SignInDialogVMTest, AFailedAppleSignInWithoutATokenFirstStartsAGuestAccount)
{
    SignInDialogVM vm({&google, &unconfiguredApple, std::make_shared<ManualRetryTimer>()});
    vm.signInWithApple();
    ASSERT_TRUE(waitForOutcome(vm));
    EXPECT_TRUE(vm.hasSignInError());
    EXPECT_FALSE(vm.shouldDismiss());
    ASSERT_TRUE(waitUntil([] { return UserDefaultsManager::authorizationToken().has_value(); }));
    EXPECT_EQ(server.requestsTo("guest-login").size(), 1);
}

TEST_F(SignInDialogVMTest, AFailedAppleSignInWithATokenOnlyShowsTheMessage)
{
    const QString token = signInAsGuest();
    server.clearRequests();
    SignInDialogVM vm({&google, &unconfiguredApple, std::make_shared<ManualRetryTimer>()});
    vm.signInWithApple();
    ASSERT_TRUE(waitForOutcome(vm));
    EXPECT_TRUE(vm.hasSignInError());
    settle(300);
    EXPECT_EQ(server.requestsTo("guest-login").size(), 0);
    EXPECT_EQ(UserDefaultsManager::authorizationToken(), token);
}

} // namespace
