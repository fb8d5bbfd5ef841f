#pragma once

#include "BrowserLauncher.h"
#include "GoogleSignInConfiguration.h"
#include "GoogleSignInResult.h"
#include "SignInProviderError.h"
#include "SignInTimer.h"

#include <chrono>
#include <functional>
#include <memory>
#include <variant>

#include <QObject>
#include <QPointer>

class QOAuth2AuthorizationCodeFlow;

namespace TarnwickPlatform {

class TokenReplyHandler;

// Google sign-in for an installed application: the OAuth 2.0 authorization
// code flow in the user's browser with PKCE (S256) and a redirect to a
// listener on 127.0.0.1 at a free port. Lives on the main thread; every
// completion arrives there, exactly once per signIn() (a provider destroyed
// during a sign-in drops it without calling back).
class GoogleSignInProvider : public QObject
{
    Q_OBJECT

public:
    using Outcome = std::variant<GoogleSignInResult, SignInProviderError>;
    using Completion = std::function<void(const Outcome &outcome)>;

    // How long the browser may take before the sign-in fails.
    static constexpr std::chrono::minutes timeout{5};
    static constexpr int profileImageDimension = 50;

    explicit GoogleSignInProvider(QObject *parent = nullptr);
    // A null timer means a QtSignInTimer.
    GoogleSignInProvider(GoogleSignInConfiguration configuration, BrowserLauncher launcher,
                         std::shared_ptr<SignInTimer> timer, QObject *parent = nullptr);
    ~GoogleSignInProvider() override;

    // Starts a sign-in; one already running ends first as cancelled.
    void signIn(Completion completion);
    // Ends the running sign-in as cancelled; nothing when none runs.
    void cancel();
    bool isSigningIn() const;

private:
    void startFlow();
    void granted();
    void finish(const Outcome &outcome);
    void finishLater(const Outcome &outcome);
    void fail(int code, const QString &message);
    GoogleSignInResult result() const;

    GoogleSignInConfiguration m_configuration;
    BrowserLauncher m_launcher;
    std::shared_ptr<SignInTimer> m_timer;
    Completion m_completion;
    QPointer<QOAuth2AuthorizationCodeFlow> m_flow;
    QPointer<TokenReplyHandler> m_replyHandler;
};

} // namespace TarnwickPlatform
