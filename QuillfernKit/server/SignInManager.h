#pragma once

#include "NetworkClient.h"
#include "RetryTimer.h"
#include "SignInDelegate.h"
#include "SignInError.h"
#include "URLConfig.h"
#include "UserProfileManager.h"
#include "UserSignInInfoModel.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace TarnwickPlatform {
class AppleSignInProvider;
class GoogleSignInProvider;
struct AppleSignInResult;
} // namespace TarnwickPlatform

namespace QuillfernKit {

// Gets and keeps the program's server account: a guest account when no
// token is stored, Google and Apple sign-in exchanged for a server token,
// sign-out and account deletion. Instances are cheap; all share the stored
// account state. Main thread only.
//
// A sign-in stores nothing until the server accepted it and the profile
// arrived; then the token, the profile and the sign-in info are stored
// together. Only one guest login runs at a time in the process, and a guest
// token arriving after another token was stored is dropped.
class SignInManager : public QObject
{
    Q_OBJECT

public:
    struct Collaborators
    {
        // Null members get the standard ones (settings, system browser, QTimer).
        TarnwickPlatform::GoogleSignInProvider *google = nullptr;
        TarnwickPlatform::AppleSignInProvider *apple = nullptr;
        std::shared_ptr<RetryTimer> retryTimer;
    };

    static constexpr std::chrono::seconds retryDelay{1};

    explicit SignInManager(QObject *parent = nullptr);
    explicit SignInManager(Collaborators collaborators, QObject *parent = nullptr);
    ~SignInManager() override;

    // The delegate is held weakly: D is a QObject implementing SignInDelegate.
    template <class D> void setDelegate(D *delegate)
    {
        m_delegateObject = delegate;
        m_delegate = delegate;
    }
    SignInDelegate *delegate() const { return m_delegateObject ? m_delegate : nullptr; }

    // One attempt and up to maxRetryCount retries, one second apart. Nobody
    // is told the outcome. Does nothing while another guest login runs.
    void createGuestAccount(std::uint8_t maxRetryCount);
    void signInWithGoogle();
    // Runs Apple's browser sign-in and continues with one of the two below.
    void signInWithApple();
    void handleSuccessfulAppleSignIn(const TarnwickPlatform::AppleSignInResult &result);
    void handleSignInError(const std::optional<SignInError> &error);
    // Completes with true once the server deleted the account. Without a
    // stored token nothing is sent and the completion never runs.
    void deleteAccount(std::function<void(bool deleted)> completion);
    void signOut();

    static bool isUserCancellation(const std::optional<SignInError> &error);
    // Computed once per process.
    static bool isSignInWithAppleAvailable();
    // True from a guest login's first attempt until its profile is stored.
    static bool isGuestLoginRunning();

private:
    void attemptGuestLogin(std::uint8_t retriesLeft);
    void guestLoginFailed(std::uint8_t retriesLeft, const NetworkError &error);
    void fallback(const std::optional<SignInError> &error);
    void loginToServer(const QUrl &loginURL, const UserSignInInfoModel &info);
    void fetchSignedInProfile(const QString &key, const UserSignInInfoModel &info);
    void tellSucceeded();
    void tellFailed(const std::optional<SignInError> &error);

    NetworkClient m_networkClient;
    URLConfig m_urlConfig;
    UserProfileManager m_userProfileManager;
    QPointer<QObject> m_delegateObject;
    SignInDelegate *m_delegate = nullptr;
    QPointer<TarnwickPlatform::GoogleSignInProvider> m_google;
    QPointer<TarnwickPlatform::AppleSignInProvider> m_apple;
    std::shared_ptr<RetryTimer> m_retryTimer;
};

} // namespace QuillfernKit
