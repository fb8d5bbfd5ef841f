#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>

#include <chrono>
#include <mutex>

namespace iOS_MediaPicker {

// HTTP Digest access authentication (RFC 7616, qop=auth) with a shared
// secret and any user name. Issues nonces, checks Authorization headers and
// refuses a nonce once it is older than its lifetime or a nonce count comes
// back a second time. Thread-safe: the upload server's workers share it.
class DigestAuthenticator
{
public:
    enum class Algorithm { Sha256, Md5 };

    enum class Verdict {
        Accepted,
        Missing,  // no usable Digest credentials: no guess was made
        Stale,    // a nonce this server no longer accepts: the client retries
        Replayed, // a nonce count already used with that nonce
        WrongSecret,
    };

    static constexpr std::chrono::seconds defaultNonceLifetime{300};

    DigestAuthenticator(QByteArray realm, QByteArray secret,
                        std::chrono::milliseconds nonceLifetime = defaultNonceLifetime);

    void setSecret(const QByteArray &secret);

    // The WWW-Authenticate header values, SHA-256 first, each with a new nonce.
    QList<QByteArray> challenges(bool stale);

    // Checks one Authorization header of a request. With consume false an
    // accepted nonce count stays unused, so the same header may be checked
    // again later (the interim reply before a request body).
    Verdict verify(const QByteArray &authorization, const QByteArray &method, const QByteArray &uri,
                   bool consume = true);

    // The request digest of RFC 7616 section 3.4.1 for qop=auth, lower-case hex.
    static QByteArray response(Algorithm algorithm, const QByteArray &userName,
                               const QByteArray &realm, const QByteArray &secret,
                               const QByteArray &method, const QByteArray &uri,
                               const QByteArray &nonce, const QByteArray &nonceCount,
                               const QByteArray &clientNonce);

    // The parameters of a "Digest k=v, k="v"" header value; empty when the
    // scheme is not Digest or the list does not parse.
    static QHash<QByteArray, QByteArray> parameters(const QByteArray &authorization);

private:
    struct IssuedNonce
    {
        std::chrono::steady_clock::time_point issued;
        QSet<quint64> usedCounts;
    };

    QByteArray issueNonce();
    void forgetExpiredNonces();

    const QByteArray m_realm;
    const QByteArray m_opaque;
    const std::chrono::milliseconds m_nonceLifetime;
    std::mutex m_mutex;
    QByteArray m_secret;
    QHash<QByteArray, IssuedNonce> m_nonces;
};

} // namespace iOS_MediaPicker
