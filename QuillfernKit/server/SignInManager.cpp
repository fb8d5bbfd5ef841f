#include "SignInManager.h"

#include "ConsoleLog.h"
#include "DeleteAccountModel.h"
#include "LoginRequest.h"
#include "LoginResponse.h"
#include "QtRetryTimer.h"
#include "ServerSettings.h"
#include "UserDefaultsManager.h"

#include <AppleSignInProvider.h>
#include <GoogleSignInProvider.h>

#include <QStringDecoder>

namespace QuillfernKit {

namespace {

using TarnwickPlatform::AppleSignInProvider;
using TarnwickPlatform::AppleSignInResult;
using TarnwickPlatform::GoogleSignInProvider;
using TarnwickPlatform::GoogleSignInResult;
using TarnwickPlatform::SignInProviderError;

// The manager running the process's one guest login, if any.
QPointer<SignInManager> &guestLoginOwner()
{
    static QPointer<SignInManager> owner;
    return owner;
}

std::optional<QString> strictUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

} // namespace

SignInManager::SignInManager(QObject *parent) : SignInManager(Collaborators{}, parent) {}

SignInManager::SignInManager(Collaborators collaborators, QObject *parent)
    : QObject(parent), m_google(collaborators.google), m_apple(collaborators.apple),
      m_retryTimer(std::move(collaborators.retryTimer))
{
    if (!m_google) {
        m_google = new GoogleSignInProvider(this);
    }
    if (!m_apple) {
        m_apple = new AppleSignInProvider(this);
    }
    if (!m_retryTimer) {
        m_retryTimer = std::make_shared<QtRetryTimer>();
    }
}

SignInManager::~SignInManager() = default;

bool SignInManager::isGuestLoginRunning()
{
    return !guestLoginOwner().isNull();
}

void SignInManager::createGuestAccount(std::uint8_t maxRetryCount)
{
    if (isGuestLoginRunning()) {
        return;
    }
    guestLoginOwner() = this;
    attemptGuestLogin(maxRetryCount);
}

void SignInManager::attemptGuestLogin(std::uint8_t retriesLeft)
{
    const auto url = m_urlConfig.address(m_urlConfig.guestAccountLoginURL);
    if (!url) {
        guestLoginOwner() = nullptr;
        return;
    }
    const HttpHeaders headers{{"App-End-Secret", m_urlConfig.secretKey.toUtf8()}, {"Cookie", ""}};
    m_networkClient.request<LoginResponse>(
        *url, HttpMethod::POST, std::nullopt,
        [this, retriesLeft](const NetworkResult<LoginResponse> &result) {
            if (!result.isSuccess()) {
                guestLoginFailed(retriesLeft, result.error());
                return;
            }
            if (UserDefaultsManager::authorizationToken()) {
                guestLoginOwner() = nullptr;
                return; // a signed-in token arrived first; this guest account stays unused
            }
            const QString key = result.value().key;
            UserDefaultsManager::setAuthorizationToken(key);
            // The guest login ends once its profile is in (or failed).
            m_userProfileManager.fetchProfile(
                key, [](const NetworkResult<ProfileModel> &) { guestLoginOwner() = nullptr; });
        },
        headers);
}

void SignInManager::guestLoginFailed(std::uint8_t retriesLeft, const NetworkError &error)
{
    ConsoleLog::line(QStringLiteral("Attempt %1: Failed with error %2")
                         .arg(static_cast<int>(retriesLeft))
                         .arg(error.localizedDescription));
    if (retriesLeft == 0) {
        ConsoleLog::line(
            QStringLiteral("Max retry attempts reached. Guest account creation failed."));
        guestLoginOwner() = nullptr;
        return;
    }
    m_retryTimer->schedule(retryDelay, this, [this, retriesLeft] {
        if (UserDefaultsManager::authorizationToken()) {
            guestLoginOwner() = nullptr; // another sign-in stored a token meanwhile
            return;
        }
        attemptGuestLogin(retriesLeft - 1);
    });
}

void SignInManager::signInWithGoogle()
{
    m_google->signIn([this, alive = QPointer(this)](const GoogleSignInProvider::Outcome &outcome) {
        if (!alive) {
            return;
        }
        if (const auto *error = std::get_if<SignInProviderError>(&outcome)) {
            fallback(SignInError::fromProvider(*error));
            return;
        }
        const auto &google = std::get<GoogleSignInResult>(outcome);
        const UserSignInInfoModel info{google.givenName,       google.accessToken,
                                       google.idToken,         google.email,
                                       google.profileImageUrl, AuthProviderType::GOOGLE};
        const auto url = m_urlConfig.address(m_urlConfig.googleLoginURL);
        if (!url || !google.idToken) {
            fallback(std::nullopt);
            return;
        }
        loginToServer(*url, info);
    });
}

void SignInManager::signInWithApple()
{
    m_apple->signIn([this, alive = QPointer(this)](const AppleSignInProvider::Outcome &outcome) {
        if (!alive) {
            return;
        } else if (const auto *error = std::get_if<SignInProviderError>(&outcome)) {
            handleSignInError(SignInError::fromProvider(*error));
        } else {
            handleSuccessfulAppleSignIn(std::get<AppleSignInResult>(outcome));
        }
    });
}

void SignInManager::handleSuccessfulAppleSignIn(const AppleSignInResult &result)
{
    const auto code = strictUtf8(result.authorizationCode);
    const auto identityToken = strictUtf8(result.identityToken);
    const auto url = m_urlConfig.address(m_urlConfig.appleLoginURL);
    if (!url || !code || !identityToken) {
        fallback(std::nullopt);
        return;
    }
    loginToServer(*url, UserSignInInfoModel{result.givenName, *code, *identityToken, result.email,
                                            std::nullopt, AuthProviderType::APPLE});
}

void SignInManager::handleSignInError(const std::optional<SignInError> &error)
{
    fallback(error);
}

void SignInManager::fallback(const std::optional<SignInError> &error)
{
    if (!UserDefaultsManager::authorizationToken()) {
        createGuestAccount(3);
    }
    tellFailed(error);
}

void SignInManager::loginToServer(const QUrl &loginURL, const UserSignInInfoModel &info)
{
    const LoginRequest request{
        info.accessToken.value_or(QString()), info.idToken.value_or(QString()),
        UserDefaultsManager::authorizationToken(), ServerSettings::bundleIdentifier()};
    m_networkClient.request<LoginResponse>(
        loginURL, HttpMethod::POST, request.toJson(),
        [this, info](const NetworkResult<LoginResponse> &result) {
            if (!result.isSuccess()) {
                fallback(SignInError::fromNetwork(result.error()));
                ConsoleLog::line(QStringLiteral("Error ") + result.error().localizedDescription);
                return;
            }
            fetchSignedInProfile(result.value().key, info);
        });
}

void SignInManager::fetchSignedInProfile(const QString &key, const UserSignInInfoModel &info)
{
    const auto url = m_urlConfig.address(m_urlConfig.profileURL);
    if (!url) {
        fallback(std::nullopt);
        return;
    }
    m_networkClient.request<ProfileModel>(
        *url, HttpMethod::GET, std::nullopt,
        [this, key, info](const NetworkResult<ProfileModel> &result) {
            if (!result.isSuccess()) {
                fallback(SignInError::fromNetwork(result.error()));
                ConsoleLog::line(QStringLiteral("Error ") + result.error().localizedDescription);
                return;
            }
            UserDefaultsManager::setAuthorizationToken(key);
            UserProfileManager::storeProfile(result.value());
            UserDefaultsManager::setUserSignInInfo(info);
            tellSucceeded();
        },
        NetworkClient::tokenHeaders(key));
}

void SignInManager::deleteAccount(std::function<void(bool deleted)> completion)
{
    const URLConfig config;
    const auto url = config.address(config.deleteAccountURL);
    const auto token = UserDefaultsManager::authorizationToken();
    if (!url || !token) {
        return;
    }
    const DeleteAccountModel body{QStringLiteral("delete permanently"),
                                  ServerSettings::bundleIdentifier()};
    m_networkClient.requestData(
        *url, HttpMethod::POST, body.toJson(),
        [this, completion](const NetworkResult<QByteArray> &result) {
            if (!result.isSuccess()) {
                ConsoleLog::line(QStringLiteral("Error: Optional(\"%1\")")
                                     .arg(result.error().localizedDescription));
                completion(false);
                return;
            }
            createGuestAccount(3);
            UserProfileManager::clearStoredUserData();
            completion(true);
        },
        NetworkClient::tokenHeaders(*token));
}

void SignInManager::signOut()
{
    UserProfileManager::clearStoredUserData();
}

bool SignInManager::isUserCancellation(const std::optional<SignInError> &error)
{
    if (!error) {
        return false;
    }
    return (error->domain == QLatin1String(SignInProviderError::googleDomain) &&
            error->code == SignInProviderError::googleCanceled) ||
           (error->domain == QLatin1String(SignInProviderError::appleDomain) &&
            error->code == SignInProviderError::appleCanceled);
}

bool SignInManager::isSignInWithAppleAvailable()
{
    static const bool available = AppleSignInProvider::isConfigured();
    return available;
}

void SignInManager::tellSucceeded()
{
    if (SignInDelegate *target = delegate()) {
        target->signInDidSucceed();
    }
}

void SignInManager::tellFailed(const std::optional<SignInError> &error)
{
    if (SignInDelegate *target = delegate()) {
        target->signInDidFail(error);
    }
}

} // namespace QuillfernKit
