#include "AccountCommand.h"

#include "ServerSettings.h"
#include "SignInManager.h"
#include "UserDefaultsManager.h"
#include "UserProfileManager.h"

#include <AppleSignInProvider.h>
#include <GoogleSignInProvider.h>

#include <QTimer>

#include <cstdio>

namespace TarnwickTools {

namespace {

using namespace QuillfernKit;

void say(const QString &text)
{
    std::fprintf(stdout, "%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

void complain(const QString &text)
{
    std::fprintf(stderr, "tarnwick-account: %s\n", text.toUtf8().constData());
}

// A secret is shown only as being there or not, never in part.
QString masked(const std::optional<QString> &secret)
{
    if (!secret) {
        return QStringLiteral("(none)");
    }
    return QStringLiteral("(set, %1 characters)").arg(secret->size());
}

QString plain(const std::optional<QString> &text)
{
    return text ? *text : QStringLiteral("(none)");
}

// Opens the desktop's browser, and gives the address for when none opens.
TarnwickPlatform::BrowserLauncher browserWithHint()
{
    return [](const QUrl &url) {
        TarnwickPlatform::systemBrowser()(url);
        complain(QStringLiteral("sign in with the browser; if none opened, open this address: ") +
                 url.toString(QUrl::FullyEncoded));
        return true;
    };
}

} // namespace

const QStringList &AccountCommand::operations()
{
    static const QStringList names{"guest",   "google", "apple", "profile",
                                   "signout", "delete", "show"};
    return names;
}

AccountCommand::AccountCommand(QObject *parent) : QObject(parent) {}

bool AccountCommand::start(const QString &operation)
{
    if (!operations().contains(operation)) {
        return false;
    }
    auto *google = new TarnwickPlatform::GoogleSignInProvider(
        TarnwickPlatform::GoogleSignInConfiguration::fromSettings(), browserWithHint(), nullptr,
        this);
    auto *apple = new TarnwickPlatform::AppleSignInProvider(
        TarnwickPlatform::AppleSignInConfiguration::fromSettings(), browserWithHint(), nullptr,
        this);
    m_manager = new SignInManager({google, apple, nullptr}, this);
    m_manager->setDelegate(this);
    const QHash<QString, std::function<void()>> actions{
        {"guest", [this] { guest(); }},
        {"google", [this] { signIn(false); }},
        {"apple", [this] { signIn(true); }},
        {"profile", [this] { profile(); }},
        {"signout",
         [this] {
             m_manager->signOut();
             say(QStringLiteral("Signed out; nothing is stored any more."));
             Q_EMIT finished(0);
         }},
        {"delete", [this] { deleteAccount(); }},
        {"show", [this] { show(); }},
    };
    QTimer::singleShot(0, this, actions.value(operation));
    return true;
}

bool AccountCommand::requireToken()
{
    if (UserDefaultsManager::authorizationToken()) {
        return true;
    }
    complain(QStringLiteral("no server token is stored; run \"tarnwick-account guest\" first."));
    Q_EMIT finished(1);
    return false;
}

void AccountCommand::guest()
{
    if (UserDefaultsManager::authorizationToken()) {
        say(QStringLiteral("A server token is stored already; nothing sent."));
        Q_EMIT finished(0);
        return;
    }
    m_manager->createGuestAccount(5);
    finishWhenGuestLoginEnds(-1);
}

void AccountCommand::finishWhenGuestLoginEnds(int exitCode)
{
    if (SignInManager::isGuestLoginRunning()) {
        QTimer::singleShot(100, this, [this, exitCode] { finishWhenGuestLoginEnds(exitCode); });
        return;
    }
    if (exitCode >= 0) {
        Q_EMIT finished(exitCode);
        return;
    }
    const bool stored = UserDefaultsManager::authorizationToken().has_value();
    say(stored ? QStringLiteral("Guest account created.")
               : QStringLiteral("Guest account creation failed."));
    Q_EMIT finished(stored ? 0 : 1);
}

void AccountCommand::signIn(bool apple)
{
    if (!apple) {
        m_manager->signInWithGoogle();
    } else if (SignInManager::isSignInWithAppleAvailable()) {
        m_manager->signInWithApple();
    } else {
        complain(QStringLiteral("Apple sign-in is not set up on this computer."));
        Q_EMIT finished(1);
    }
}

void AccountCommand::signInDidSucceed()
{
    say(QStringLiteral("Signed in as %1.")
            .arg(plain(UserDefaultsManager::getProfileModel().value_or(ProfileModel{}).email)));
    Q_EMIT finished(0);
}

void AccountCommand::signInDidFail(const std::optional<SignInError> &error)
{
    if (SignInManager::isUserCancellation(error)) {
        complain(QStringLiteral("sign-in cancelled."));
    } else {
        complain(QStringLiteral("sign-in failed: ") +
                 (error ? error->localizedDescription
                        : QStringLiteral("Couldn't sign in. Please try again.")));
    }
    finishWhenGuestLoginEnds(1);
}

void AccountCommand::profile()
{
    if (!requireToken()) {
        return;
    }
    m_profiles.fetchProfile(*UserDefaultsManager::authorizationToken(),
                            [this](const NetworkResult<ProfileModel> &result) {
                                if (result.isSuccess()) {
                                    show();
                                } else {
                                    Q_EMIT finished(1);
                                }
                            });
}

void AccountCommand::deleteAccount()
{
    if (!requireToken()) {
        return;
    }
    m_manager->deleteAccount([this](bool deleted) {
        say(deleted ? QStringLiteral("Account deleted; a new guest account is being created.")
                    : QStringLiteral("Unable to delete account"));
        finishWhenGuestLoginEnds(deleted ? 0 : 1);
    });
}

void AccountCommand::show()
{
    const UserProfileManager stored;
    const auto profile = stored.getProfile();
    const auto info = stored.getUserSignInInfo();
    say(QStringLiteral("server:        %1").arg(ServerSettings::baseURL()));
    say(QStringLiteral("client secret: %1").arg(masked(ServerSettings::clientSecret())));
    say(QStringLiteral("server token:  %1").arg(masked(stored.getAuthenticationToken())));
    say(QStringLiteral("user id:       %1").arg(stored.getIDToken()));
    say(QStringLiteral("profile:       %1")
            .arg(profile ? QStringLiteral("stored") : QStringLiteral("(none)")));
    if (profile) {
        say(QStringLiteral("  full name:   %1").arg(plain(profile->fullName)));
        say(QStringLiteral("  e-mail:      %1").arg(plain(profile->email)));
    }
    say(QStringLiteral("sign-in info:  %1")
            .arg(!info ? QStringLiteral("(none: guest or signed out)")
                 : info->authProviderType == AuthProviderType::GOOGLE ? QStringLiteral("Google")
                                                                      : QStringLiteral("Apple")));
    if (info) {
        say(QStringLiteral("  name:        %1").arg(plain(info->userName)));
        say(QStringLiteral("  e-mail:      %1").arg(plain(info->email)));
        say(QStringLiteral("  avatar:      %1").arg(plain(info->userProfileIconUrl)));
        say(QStringLiteral("  access token:%1").arg(QLatin1Char(' ') + masked(info->accessToken)));
        say(QStringLiteral("  ID token:    %1").arg(masked(info->idToken)));
    }
    Q_EMIT finished(0);
}

} // namespace TarnwickTools
