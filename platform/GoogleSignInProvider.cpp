#include "GoogleSignInProvider.h"

#include "GoogleProfileImage.h"
#include "IdTokenClaims.h"
#include "Pkce.h"
#include "QtSignInTimer.h"
#include "TokenReplyHandler.h"

#include <utility>

#include <QOAuth2AuthorizationCodeFlow>

namespace TarnwickPlatform {

namespace {

const QString accessDenied = QStringLiteral("access_denied");

QAbstractOAuth::ModifyParametersFunction pkceParameters(const QString &verifier)
{
    const QString challenge = Pkce::challenge(verifier);
    return [verifier, challenge](QAbstractOAuth::Stage stage,
                                 QMultiMap<QString, QVariant> *parameters) {
        if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
            parameters->insert(QStringLiteral("code_challenge"), challenge);
            parameters->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
        } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
            parameters->insert(QStringLiteral("code_verifier"), verifier);
            // The loopback listener hands the code on still partly
            // percent-encoded ("4%2F0A..."); the token request would encode
            // it a second time.
            const QString code = parameters->value(QStringLiteral("code")).toString();
            parameters->replace(QStringLiteral("code"), QUrl::fromPercentEncoding(code.toUtf8()));
        }
    };
}

} // namespace

GoogleSignInProvider::GoogleSignInProvider(QObject *parent)
    : GoogleSignInProvider(GoogleSignInConfiguration::fromSettings(), systemBrowser(), nullptr,
                           parent)
{
}

GoogleSignInProvider::GoogleSignInProvider(GoogleSignInConfiguration configuration,
                                           BrowserLauncher launcher,
                                           std::shared_ptr<SignInTimer> timer, QObject *parent)
    : QObject(parent), m_configuration(std::move(configuration)), m_launcher(std::move(launcher)),
      m_timer(timer ? std::move(timer) : std::make_shared<QtSignInTimer>())
{
}

GoogleSignInProvider::~GoogleSignInProvider()
{
    m_timer->stop();
}

void GoogleSignInProvider::signIn(Completion completion)
{
    cancel();
    m_completion = std::move(completion);
    if (!m_configuration.isComplete()) {
        finishLater(SignInProviderError::google(
            SignInProviderError::googleUnknown,
            QStringLiteral("Google sign-in is not set up on this computer.")));
        return;
    }
    startFlow();
}

void GoogleSignInProvider::cancel()
{
    if (isSigningIn()) {
        finish(SignInProviderError::google(SignInProviderError::googleCanceled,
                                           QStringLiteral("The user canceled the sign-in flow.")));
    }
}

bool GoogleSignInProvider::isSigningIn() const
{
    return static_cast<bool>(m_completion);
}

void GoogleSignInProvider::startFlow()
{
    m_replyHandler = new TokenReplyHandler(this);
    if (!m_replyHandler->isListening()) {
        finishLater(SignInProviderError::google(
            SignInProviderError::googleUnknown,
            QStringLiteral("Couldn't listen for the browser's answer on this computer.")));
        return;
    }
    m_replyHandler->setCallbackText(
        QStringLiteral("Signed in. You can close this page and return to the program."));
    m_flow = new QOAuth2AuthorizationCodeFlow(this);
    m_flow->setAuthorizationUrl(m_configuration.authorizationUrl);
    m_flow->setAccessTokenUrl(m_configuration.tokenUrl);
    m_flow->setClientIdentifier(m_configuration.clientId);
    m_flow->setClientIdentifierSharedKey(m_configuration.clientSecret);
    m_flow->setScope(m_configuration.scopes.join(QLatin1Char(' ')));
    m_flow->setReplyHandler(m_replyHandler);
    m_flow->setModifyParametersFunction(pkceParameters(Pkce::makeVerifier()));

    connect(m_flow, &QAbstractOAuth::authorizeWithBrowser, this, [this](const QUrl &url) {
        if (!m_launcher(url)) {
            fail(SignInProviderError::googleUnknown,
                 QStringLiteral("Couldn't open the web browser for the sign-in."));
        }
    });
    connect(m_flow, &QAbstractOAuth::granted, this, &GoogleSignInProvider::granted);
    connect(m_flow, &QAbstractOAuth2::error, this,
            [this](const QString &error, const QString &description, const QUrl &) {
                if (error == accessDenied) {
                    cancel();
                } else {
                    fail(SignInProviderError::googleUnknown,
                         QStringLiteral("Google refused the sign-in (%1).")
                             .arg(description.isEmpty() ? error : description));
                }
            });
    connect(m_replyHandler, &TokenReplyHandler::tokenRequestFailed, this,
            [this](const QString &error, const QString &description) {
                fail(SignInProviderError::googleUnknown,
                     QStringLiteral("Google refused the sign-in (%1).")
                         .arg(description.isEmpty() ? error : description));
            });
    m_timer->start(timeout, [this] {
        fail(SignInProviderError::googleUnknown,
             QStringLiteral("The sign-in timed out. Please try again."));
    });
    m_flow->grant();
}

void GoogleSignInProvider::granted()
{
    finish(result());
}

GoogleSignInResult GoogleSignInProvider::result() const
{
    GoogleSignInResult result;
    result.accessToken = m_flow->token();
    const QString idToken = m_flow->extraTokens().value(QStringLiteral("id_token")).toString();
    if (idToken.isEmpty()) {
        return result;
    }
    result.idToken = idToken;
    const QJsonObject claims = IdTokenClaims::decode(idToken).value_or(QJsonObject());
    result.email = IdTokenClaims::text(claims, QStringLiteral("email"));
    result.givenName = IdTokenClaims::text(claims, QStringLiteral("given_name"));
    if (const auto picture = IdTokenClaims::text(claims, QStringLiteral("picture"))) {
        result.profileImageUrl = GoogleProfileImage::withDimension(*picture, profileImageDimension);
    }
    return result;
}

void GoogleSignInProvider::fail(int code, const QString &message)
{
    finish(SignInProviderError::google(code, message));
}

void GoogleSignInProvider::finish(const Outcome &outcome)
{
    const Completion completion = std::exchange(m_completion, nullptr);
    m_timer->stop();
    if (m_flow) {
        m_flow->disconnect(this);
        m_flow->deleteLater();
    }
    if (m_replyHandler) {
        m_replyHandler->disconnect(this);
        m_replyHandler->close();
        m_replyHandler->deleteLater();
    }
    if (completion) {
        completion(outcome);
    }
}

void GoogleSignInProvider::finishLater(const Outcome &outcome)
{
    const Completion completion = std::exchange(m_completion, nullptr);
    finish(outcome);
    QMetaObject::invokeMethod(
        this, [completion, outcome] { completion(outcome); }, Qt::QueuedConnection);
}

} // namespace TarnwickPlatform
