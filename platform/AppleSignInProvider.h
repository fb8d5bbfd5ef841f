#pragma once

#include "AppleSignInConfiguration.h"
#include "AppleSignInResult.h"
#include "BrowserLauncher.h"
#include "SignInProviderError.h"
#include "SignInTimer.h"

#include <chrono>
#include <functional>
#include <memory>
#include <variant>

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class QOAuthHttpServerReplyHandler;

namespace TarnwickPlatform {

// Apple sign-in in the user's browser. It stops at the authorization code and
// the identity token, which the caller passes on; it never redeems the code.
// Available only when a redirect page that hands the result back to this
// program is configured (see AppleSignInConfiguration). Lives on the main
// thread; every completion arrives there, exactly once per signIn() (a
// provider destroyed during a sign-in drops it without calling back).
class AppleSignInProvider : public QObject
{
    Q_OBJECT

public:
    using Outcome = std::variant<AppleSignInResult, SignInProviderError>;
    using Completion = std::function<void(const Outcome &outcome)>;

    static constexpr std::chrono::minutes timeout{5};

    explicit AppleSignInProvider(QObject *parent = nullptr);
    // A null timer means a QtSignInTimer.
    AppleSignInProvider(AppleSignInConfiguration configuration, BrowserLauncher launcher,
                        std::shared_ptr<SignInTimer> timer, QObject *parent = nullptr);
    ~AppleSignInProvider() override;

    // Whether the settings make Apple sign-in possible at all.
    static bool isConfigured();
    bool isAvailable() const;

    // Starts a sign-in; one already running ends first as cancelled. When not
    // available the completion receives a failure (1004).
    void signIn(Completion completion);
    void cancel();
    bool isSigningIn() const;

private:
    QUrl authorizationUrl() const;
    void handBack(const QVariantMap &values);
    void finish(const Outcome &outcome);
    void finishLater(const Outcome &outcome);
    void fail(int code, const QString &message);

    AppleSignInConfiguration m_configuration;
    BrowserLauncher m_launcher;
    std::shared_ptr<SignInTimer> m_timer;
    Completion m_completion;
    QPointer<QOAuthHttpServerReplyHandler> m_listener;
    QString m_state;
};

} // namespace TarnwickPlatform
