#include "FakeSignInProvider.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <httplib.h>

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace TarnwickPlatformTest {

namespace {

QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QString s256(const QString &verifier)
{
    return QString::fromLatin1(
        base64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)));
}

// Adds a decoded value, encoding every character that is not unreserved.
void add(QUrlQuery &query, const QString &name, const QString &value)
{
    query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(name)),
                       QString::fromLatin1(QUrl::toPercentEncoding(value)));
}

// The query parameters, or for a form post the form fields, as the server
// library decoded them.
QUrlQuery queryOf(const httplib::Request &request)
{
    QUrlQuery query;
    for (const auto &[name, value] : request.params) {
        add(query, QString::fromStdString(name), QString::fromStdString(value));
    }
    return query;
}

QString value(const QUrlQuery &query, const char *name)
{
    return query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
}

void redirect(httplib::Response &response, QUrl target, const QUrlQuery &query)
{
    target.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    response.set_redirect(target.toString(QUrl::FullyEncoded).toStdString());
}

void jsonReply(httplib::Response &response, int status, const QJsonObject &body)
{
    response.status = status;
    response.set_content(QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(),
                         "application/json");
}

} // namespace

struct FakeSignInProvider::State
{
    httplib::Server server;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    Mode mode = Mode::Grant;
    Claims claims;
    bool omitIdToken = false;
    quint16 handbackPort = 0;
    int authorizationRequests = 0;
    QUrlQuery lastAuthorization;
    QList<TokenRequest> tokenRequests;
    // Issued codes and the challenge each must be redeemed against.
    QMap<QString, QString> challenges;
    int issuedCodes = 0;

    std::atomic<bool> listenReturned = false;

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }

    void waitUntilListening() const
    {
        while (!server.is_running() && !listenReturned) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    QString idToken() const
    {
        const QJsonObject header{{"alg", "none"}, {"typ", "JWT"}};
        const QJsonObject payload{{"iss", baseUrl()},
                                  {"aud", QString::fromLatin1(googleClientId)},
                                  {"sub", claims.subject},
                                  {"email", claims.email},
                                  {"email_verified", true},
                                  {"given_name", claims.givenName},
                                  {"family_name", claims.familyName},
                                  {"picture", claims.picture},
                                  {"iat", 1767225600},
                                  {"exp", 1767229200}};
        return QString::fromLatin1(
            base64Url(QJsonDocument(header).toJson(QJsonDocument::Compact)) + '.' +
            base64Url(QJsonDocument(payload).toJson(QJsonDocument::Compact)) + '.');
    }

    void recordAuthorization(const QUrlQuery &query)
    {
        ++authorizationRequests;
        lastAuthorization = query;
    }

    void googleAuthorize(const httplib::Request &request, httplib::Response &response)
    {
        const std::lock_guard lock(mutex);
        const QUrlQuery query = queryOf(request);
        recordAuthorization(query);
        const QUrl redirectUri(value(query, "redirect_uri"));
        if (redirectUri.scheme() != QLatin1String("http") ||
            redirectUri.host() != QLatin1String("127.0.0.1")) {
            response.status = 400;
            response.set_content("redirect_uri must be a loopback address", "text/plain");
            return;
        }
        QUrlQuery back;
        add(back, QStringLiteral("state"), value(query, "state"));
        const QString problem = googleRequestProblem(query);
        if (!problem.isEmpty()) {
            add(back, QStringLiteral("error"), QStringLiteral("invalid_request"));
            add(back, QStringLiteral("error_description"), problem);
        } else if (mode == Mode::NeverRedirect) {
            response.set_content("<html><body>Choose an account</body></html>", "text/html");
            return;
        } else if (mode == Mode::Deny) {
            add(back, QStringLiteral("error"), QStringLiteral("access_denied"));
        } else {
            add(back, QStringLiteral("code"), issueCode(value(query, "code_challenge")));
        }
        redirect(response, redirectUri, back);
    }

    QString googleRequestProblem(const QUrlQuery &query) const
    {
        if (value(query, "client_id") != QLatin1String(googleClientId)) {
            return QStringLiteral("unknown client");
        }
        if (value(query, "response_type") != QLatin1String("code")) {
            return QStringLiteral("response_type must be code");
        }
        if (value(query, "code_challenge_method") != QLatin1String("S256") ||
            value(query, "code_challenge").isEmpty()) {
            return QStringLiteral("an S256 code challenge is required");
        }
        if (value(query, "state").isEmpty()) {
            return QStringLiteral("state is required");
        }
        return {};
    }

    // Codes hold the characters a real service uses ('/', '-', '_') so the
    // client's encoding of them is exercised.
    QString issueCode(const QString &challenge)
    {
        const QString code = QStringLiteral("4/0Afake-code_%1").arg(++issuedCodes);
        challenges.insert(code,
                          mode == Mode::BadPkce ? challenge + QStringLiteral("x") : challenge);
        return code;
    }

    void googleToken(const httplib::Request &request, httplib::Response &response)
    {
        const std::lock_guard lock(mutex);
        TokenRequest record{queryOf(request), false};
        const QString code = value(record.form, "code");
        const bool knownClient =
            value(record.form, "client_id") == QLatin1String(googleClientId) &&
            value(record.form, "client_secret") == QLatin1String(googleClientSecret);
        const bool knownCode = challenges.contains(code) && value(record.form, "grant_type") ==
                                                                QLatin1String("authorization_code");
        record.pkceVerified =
            knownCode && s256(value(record.form, "code_verifier")) == challenges.value(code);
        tokenRequests.append(record);
        if (!knownClient) {
            jsonReply(response, 401, {{"error", "invalid_client"}});
            return;
        }
        if (!record.pkceVerified) {
            jsonReply(
                response, 400,
                {{"error", "invalid_grant"},
                 {"error_description", knownCode ? "code_verifier does not match the challenge"
                                                 : "unknown authorization code"}});
            return;
        }
        challenges.remove(code);
        QJsonObject tokens{{"access_token", accessToken()},
                           {"token_type", "Bearer"},
                           {"expires_in", 3599},
                           {"scope", "openid email profile"}};
        if (!omitIdToken) {
            tokens.insert(QStringLiteral("id_token"), idToken());
        }
        jsonReply(response, 200, tokens);
    }

    QString accessToken() const { return QStringLiteral("ya29.fake-access-token"); }
    QString appleCode() const { return QStringLiteral("c0ffee.0.fake.apple-code"); }

    void appleAuthorize(const httplib::Request &request, httplib::Response &response)
    {
        const std::lock_guard lock(mutex);
        const QUrlQuery query = queryOf(request);
        recordAuthorization(query);
        const bool valid =
            value(query, "client_id") == QLatin1String(appleClientId) &&
            value(query, "redirect_uri") == baseUrl() + QStringLiteral("/apple/redirect") &&
            value(query, "response_type") == QLatin1String("code id_token") &&
            !value(query, "state").isEmpty();
        if (!valid) {
            response.status = 400;
            response.set_content("invalid_request", "text/plain");
            return;
        }
        if (mode == Mode::NeverRedirect) {
            response.set_content("<html><body>Use your Apple ID</body></html>", "text/html");
            return;
        }
        QUrlQuery back;
        add(back, QStringLiteral("state"), value(query, "state"));
        if (mode == Mode::Deny) {
            add(back, QStringLiteral("error"), QStringLiteral("user_cancelled_authorize"));
        } else {
            add(back, QStringLiteral("code"), appleCode());
            if (!omitIdToken) {
                add(back, QStringLiteral("id_token"), idToken());
            }
            const QJsonObject name{{"firstName", claims.givenName},
                                   {"lastName", claims.familyName}};
            add(back, QStringLiteral("user"),
                QString::fromUtf8(
                    QJsonDocument(QJsonObject{{"name", name}, {"email", claims.email}})
                        .toJson(QJsonDocument::Compact)));
        }
        redirect(response, QUrl(value(query, "redirect_uri")), back);
    }

    void appleRedirectPage(const httplib::Request &request, httplib::Response &response)
    {
        const std::lock_guard lock(mutex);
        redirect(response, QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(handbackPort)),
                 queryOf(request));
    }
};

FakeSignInProvider::FakeSignInProvider() : m_state(std::make_unique<State>())
{
    State &state = *m_state;
    state.server.Get("/google/authorize",
                     [&state](const httplib::Request &request, httplib::Response &response) {
                         state.googleAuthorize(request, response);
                     });
    state.server.Post("/google/token",
                      [&state](const httplib::Request &request, httplib::Response &response) {
                          state.googleToken(request, response);
                      });
    state.server.Get("/apple/authorize",
                     [&state](const httplib::Request &request, httplib::Response &response) {
                         state.appleAuthorize(request, response);
                     });
    state.server.Get("/apple/redirect",
                     [&state](const httplib::Request &request, httplib::Response &response) {
                         state.appleRedirectPage(request, response);
                     });
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port <= 0) {
        throw std::runtime_error("the fake sign-in service cannot listen on 127.0.0.1");
    }
    state.thread = std::thread([&state] {
        state.server.listen_after_bind();
        state.listenReturned = true;
    });
    state.waitUntilListening();
}

FakeSignInProvider::~FakeSignInProvider()
{
    // stop() only ends a server that is already listening; one stopped
    // earlier would listen for ever.
    m_state->waitUntilListening();
    m_state->server.stop();
    m_state->thread.join();
}

quint16 FakeSignInProvider::port() const
{
    return static_cast<quint16>(m_state->port);
}

QUrl FakeSignInProvider::baseUrl() const
{
    return QUrl(m_state->baseUrl());
}

TarnwickPlatform::GoogleSignInConfiguration FakeSignInProvider::googleConfiguration() const
{
    TarnwickPlatform::GoogleSignInConfiguration configuration;
    configuration.clientId = QString::fromLatin1(googleClientId);
    configuration.clientSecret = QString::fromLatin1(googleClientSecret);
    configuration.authorizationUrl = QUrl(m_state->baseUrl() + QStringLiteral("/google/authorize"));
    configuration.tokenUrl = QUrl(m_state->baseUrl() + QStringLiteral("/google/token"));
    configuration.scopes = {QStringLiteral("openid"), QStringLiteral("email"),
                            QStringLiteral("profile")};
    return configuration;
}

TarnwickPlatform::AppleSignInConfiguration
FakeSignInProvider::appleConfiguration(quint16 handbackPort)
{
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->handbackPort = handbackPort;
    }
    TarnwickPlatform::AppleSignInConfiguration configuration;
    configuration.clientId = QString::fromLatin1(appleClientId);
    configuration.authorizationUrl = QUrl(m_state->baseUrl() + QStringLiteral("/apple/authorize"));
    configuration.redirectUri = QUrl(m_state->baseUrl() + QStringLiteral("/apple/redirect"));
    configuration.handbackPort = handbackPort;
    configuration.scopes = {QStringLiteral("name"), QStringLiteral("email")};
    return configuration;
}

void FakeSignInProvider::setMode(Mode mode)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->mode = mode;
}

void FakeSignInProvider::setClaims(const Claims &claims)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->claims = claims;
}

void FakeSignInProvider::setOmitIdToken(bool omit)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->omitIdToken = omit;
}

QString FakeSignInProvider::accessToken() const
{
    return m_state->accessToken();
}

QString FakeSignInProvider::idToken() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->idToken();
}

QString FakeSignInProvider::authorizationCode() const
{
    return m_state->appleCode();
}

int FakeSignInProvider::authorizationRequestCount() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->authorizationRequests;
}

QUrlQuery FakeSignInProvider::lastAuthorizationQuery() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->lastAuthorization;
}

QList<FakeSignInProvider::TokenRequest> FakeSignInProvider::tokenRequests() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->tokenRequests;
}

} // namespace TarnwickPlatformTest
