#include "DigestAuthenticator.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>

namespace iOS_MediaPicker {

namespace {

constexpr qsizetype maximumNonces = 4096;

QCryptographicHash::Algorithm hashOf(DigestAuthenticator::Algorithm algorithm)
{
    return algorithm == DigestAuthenticator::Algorithm::Sha256 ? QCryptographicHash::Sha256
                                                               : QCryptographicHash::Md5;
}

QByteArray hexHash(DigestAuthenticator::Algorithm algorithm, const QByteArray &text)
{
    return QCryptographicHash::hash(text, hashOf(algorithm)).toHex();
}

QByteArray randomToken(int bytes)
{
    QByteArray token(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(token.begin(), token.end());
    return token.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

bool equalInConstantTime(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

bool algorithmNamed(const QByteArray &name, DigestAuthenticator::Algorithm &algorithm)
{
    const QByteArray lower = name.toLower();
    if (lower.isEmpty() || lower == "md5") {
        algorithm = DigestAuthenticator::Algorithm::Md5;
        return true;
    }
    if (lower == "sha-256") {
        algorithm = DigestAuthenticator::Algorithm::Sha256;
        return true;
    }
    return false;
}

// Reads a token or a quoted string starting at pos; pos ends after it.
bool readValue(const QByteArray &text, qsizetype &pos, QByteArray &value)
{
    if (pos < text.size() && text[pos] == '"') {
        for (++pos; pos < text.size(); ++pos) {
            if (text[pos] == '"') {
                ++pos;
                return true;
            }
            if (text[pos] == '\\' && ++pos == text.size()) {
                return false;
            }
            value.append(text[pos]);
        }
        return false;
    }
    while (pos < text.size() && text[pos] != ',' && text[pos] != ' ' && text[pos] != '\t') {
        value.append(text[pos++]);
    }
    return !value.isEmpty();
}

void skipSpaceAndCommas(const QByteArray &text, qsizetype &pos)
{
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == ',')) {
        ++pos;
    }
}

} // namespace

DigestAuthenticator::DigestAuthenticator(QByteArray realm, QByteArray secret,
                                         std::chrono::milliseconds nonceLifetime)
    : m_realm(std::move(realm)), m_opaque(randomToken(18)), m_nonceLifetime(nonceLifetime),
      m_secret(std::move(secret))
{
}

void DigestAuthenticator::setSecret(const QByteArray &secret)
{
    const std::lock_guard lock(m_mutex);
    m_secret = secret;
}

QList<QByteArray> DigestAuthenticator::challenges(bool stale)
{
    QList<QByteArray> values;
    for (const char *algorithm : {"SHA-256", "MD5"}) {
        QByteArray value = "Digest realm=\"" + m_realm +
                           "\", qop=\"auth\", algorithm=" + algorithm + ", nonce=\"" +
                           issueNonce() + "\", opaque=\"" + m_opaque + "\"";
        if (stale) {
            value += ", stale=true";
        }
        values.append(value);
    }
    return values;
}

DigestAuthenticator::Verdict DigestAuthenticator::verify(const QByteArray &authorization,
                                                         const QByteArray &method,
                                                         const QByteArray &uri, bool consume)
{
    const QHash<QByteArray, QByteArray> fields = parameters(authorization);
    Algorithm algorithm = Algorithm::Md5;
    for (const char *required : {"username", "nonce", "uri", "response", "cnonce", "nc"}) {
        if (fields.value(required).isEmpty()) {
            return Verdict::Missing;
        }
    }
    bool isCount = false;
    const quint64 count = fields.value("nc").toULongLong(&isCount, 16);
    if (fields.value("realm") != m_realm || fields.value("qop") != "auth" ||
        fields.value("uri") != uri || !algorithmNamed(fields.value("algorithm"), algorithm) ||
        !isCount || fields.value("nc").size() != 8) {
        return Verdict::Missing;
    }
    const std::lock_guard lock(m_mutex);
    const auto issued = m_nonces.find(fields.value("nonce"));
    if (issued == m_nonces.end() ||
        std::chrono::steady_clock::now() - issued->issued >= m_nonceLifetime) {
        return Verdict::Stale;
    }
    const QByteArray expected =
        response(algorithm, fields.value("username"), m_realm, m_secret, method, uri,
                 fields.value("nonce"), fields.value("nc"), fields.value("cnonce"));
    if (!equalInConstantTime(expected, fields.value("response").toLower())) {
        return Verdict::WrongSecret;
    }
    if (issued->usedCounts.contains(count)) {
        return Verdict::Replayed;
    }
    if (consume) {
        issued->usedCounts.insert(count);
    }
    return Verdict::Accepted;
}

QByteArray DigestAuthenticator::response(Algorithm algorithm, const QByteArray &userName,
                                         const QByteArray &realm, const QByteArray &secret,
                                         const QByteArray &method, const QByteArray &uri,
                                         const QByteArray &nonce, const QByteArray &nonceCount,
                                         const QByteArray &clientNonce)
{
    const QByteArray a1 = hexHash(algorithm, userName + ':' + realm + ':' + secret);
    const QByteArray a2 = hexHash(algorithm, method + ':' + uri);
    return hexHash(algorithm,
                   a1 + ':' + nonce + ':' + nonceCount + ':' + clientNonce + ":auth:" + a2);
}

QHash<QByteArray, QByteArray> DigestAuthenticator::parameters(const QByteArray &authorization)
{
    const QByteArray text = authorization.trimmed();
    if (!text.toLower().startsWith("digest ")) {
        return {};
    }
    QHash<QByteArray, QByteArray> fields;
    qsizetype pos = 7;
    for (skipSpaceAndCommas(text, pos); pos < text.size(); skipSpaceAndCommas(text, pos)) {
        const qsizetype equals = text.indexOf('=', pos);
        if (equals < 0) {
            return {};
        }
        const QByteArray key = text.mid(pos, equals - pos).trimmed().toLower();
        QByteArray value;
        pos = equals + 1;
        if (key.isEmpty() || !readValue(text, pos, value) || fields.contains(key)) {
            return {};
        }
        fields.insert(key, value);
    }
    return fields;
}

QByteArray DigestAuthenticator::issueNonce()
{
    QByteArray nonce = randomToken(24);
    const std::lock_guard lock(m_mutex);
    forgetExpiredNonces();
    m_nonces.insert(nonce, IssuedNonce{std::chrono::steady_clock::now(), {}});
    return nonce;
}

void DigestAuthenticator::forgetExpiredNonces()
{
    const auto now = std::chrono::steady_clock::now();
    m_nonces.removeIf(
        [&](const auto &entry) { return now - entry.value().issued >= m_nonceLifetime; });
    while (m_nonces.size() >= maximumNonces) {
        const auto oldest = std::min_element(
            m_nonces.begin(), m_nonces.end(),
            [](const IssuedNonce &a, const IssuedNonce &b) { return a.issued < b.issued; });
        m_nonces.erase(oldest);
    }
}

} // namespace iOS_MediaPicker
