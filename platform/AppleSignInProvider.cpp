#include "AppleSignInProvider.h"

#include "IdTokenClaims.h"
#include "Pkce.h"
#include "QtSignInTimer.h"

#include <utility>

#include <QJsonDocument>
#include <QJsonObject>
#include <QOAuthHttpServerReplyHandler>
#include <QUrlQuery>

namespace TarnwickPlatform {

namespace {

const QString userCancelled = QStringLiteral("user_cancelled_authorize");

// The loopback listener leaves delimiters such as ':' ',' '@' '/'
// percent-encoded in the values it hands on.
QString decoded(const QVariantMap &values, const char *name)
{
    return QUrl::fromPercentEncoding(values.value(QString::fromLatin1(name)).toString().toUtf8());
}

// The "user" value Apple sends on the first authorization:
// {"name":{"firstName":..,"lastName":..},"email":..}.
QJsonObject userObject(const QString &userJson)
{
    return QJsonDocument::fromJson(userJson.toUtf8()).object();
}

} // namespace

AppleSignInProvider::AppleSignInProvider(QObject *parent)
    : AppleSignInProvider(AppleSignInConfiguration::fromSettings(), systemBrowser(), nullptr,
                          parent)
{
}

AppleSignInProvider::AppleSignInProvider(AppleSignInConfiguration configuration,
                                         BrowserLauncher launcher,
                                         std::shared_ptr<SignInTimer> timer, QObject *parent)
    : QObject(parent), m_configuration(std::move(configuration)), m_launcher(std::move(launcher)),
      m_timer(timer ? std::move(timer) : std::make_shared<QtSignInTimer>())
{
}

AppleSignInProvider::~AppleSignInProvider()
{
    m_timer->stop();
}

bool AppleSignInProvider::isConfigured()
{
    return AppleSignInConfiguration::fromSettings().isComplete();
}

bool AppleSignInProvider::isAvailable() const
{
    return m_configuration.isComplete();
}

void AppleSignInProvider::signIn(Completion completion)
{
    cancel();
    m_completion = std::move(completion);
    if (!isAvailable()) {
        finishLater(SignInProviderError::apple(
            SignInProviderError::appleFailed,
            QStringLiteral("Sign in with Apple is not set up on this computer.")));
        return;
    }
    m_listener = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost,
                                                  m_configuration.handbackPort, this);
    if (!m_listener->isListening()) {
        finishLater(SignInProviderError::apple(
            SignInProviderError::appleFailed,
            QStringLiteral("Couldn't listen for the browser's answer on this computer.")));
        return;
    }
    m_listener->setCallbackText(
        QStringLiteral("Signed in. You can close this page and return to the program."));
    connect(m_listener, &QAbstractOAuthReplyHandler::callbackReceived, this,
            &AppleSignInProvider::handBack);
    m_state = Pkce::makeState();
    m_timer->start(timeout, [this] {
        fail(SignInProviderError::appleFailed,
             QStringLiteral("The sign-in timed out. Please try again."));
    });
    if (!m_launcher(authorizationUrl())) {
        fail(SignInProviderError::appleFailed,
             QStringLiteral("Couldn't open the web browser for the sign-in."));
    }
}

void AppleSignInProvider::cancel()
{
    if (isSigningIn()) {
        fail(SignInProviderError::appleCanceled,
             QStringLiteral("The user canceled the authorization attempt."));
    }
}

bool AppleSignInProvider::isSigningIn() const
{
    return static_cast<bool>(m_completion);
}

QUrl AppleSignInProvider::authorizationUrl() const
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("client_id"), m_configuration.clientId);
    query.addQueryItem(QStringLiteral("redirect_uri"),
                       m_configuration.redirectUri.toString(QUrl::FullyEncoded));
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code id_token"));
    query.addQueryItem(QStringLiteral("response_mode"), QStringLiteral("form_post"));
    query.addQueryItem(QStringLiteral("scope"), m_configuration.scopes.join(QLatin1Char(' ')));
    query.addQueryItem(QStringLiteral("state"), m_state);
    QUrl url = m_configuration.authorizationUrl;
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

void AppleSignInProvider::handBack(const QVariantMap &values)
{
    // A hand-back for another request (or a forged one) is not ours: keep waiting.
    if (decoded(values, "state") != m_state) {
        return;
    }
    const QString error = decoded(values, "error");
    if (error == userCancelled) {
        cancel();
        return;
    }
    if (!error.isEmpty()) {
        fail(SignInProviderError::appleUnknown,
             QStringLiteral("Apple refused the sign-in (%1).").arg(error));
        return;
    }
    AppleSignInResult result;
    result.authorizationCode = decoded(values, "code").toUtf8();
    result.identityToken = decoded(values, "id_token").toUtf8();
    if (result.authorizationCode.isEmpty() || result.identityToken.isEmpty()) {
        fail(SignInProviderError::appleInvalidResponse,
             QStringLiteral("Apple's answer holds no authorization code or identity token."));
        return;
    }
    const QJsonObject claims =
        IdTokenClaims::decode(QString::fromUtf8(result.identityToken)).value_or(QJsonObject());
    result.user = IdTokenClaims::text(claims, QStringLiteral("sub"));
    const QJsonObject user = userObject(decoded(values, "user"));
    const QJsonObject name = user.value(QLatin1String("name")).toObject();
    result.email = IdTokenClaims::text(claims, QStringLiteral("email"));
    if (!result.email) {
        result.email = IdTokenClaims::text(user, QStringLiteral("email"));
    }
    result.givenName = IdTokenClaims::text(name, QStringLiteral("firstName"));
    result.familyName = IdTokenClaims::text(name, QStringLiteral("lastName"));
    finish(result);
}

void AppleSignInProvider::fail(int code, const QString &message)
{
    finish(SignInProviderError::apple(code, message));
}

void AppleSignInProvider::finish(const Outcome &outcome)
{
    const Completion completion = std::exchange(m_completion, nullptr);
    m_timer->stop();
    m_state.clear();
    if (m_listener) {
        m_listener->disconnect(this);
        m_listener->close();
        m_listener->deleteLater();
    }
    if (completion) {
        completion(outcome);
    }
}

void AppleSignInProvider::finishLater(const Outcome &outcome)
{
    const Completion completion = std::exchange(m_completion, nullptr);
    finish(outcome);
    QMetaObject::invokeMethod(
        this, [completion, outcome] { completion(outcome); }, Qt::QueuedConnection);
}

} // namespace TarnwickPlatform
