#pragma once

#include <QByteArray>
#include <QString>

namespace TarnwickPlatform {

// Proof Key for Code Exchange (RFC 7636) with the S256 method.
class Pkce
{
public:
    // 43 characters of the unreserved alphabet from 32 random bytes.
    static QString makeVerifier();
    // BASE64URL(SHA256(verifier)) without padding.
    static QString challenge(const QString &verifier);
    // A random value of the same form, for "state".
    static QString makeState();
};

} // namespace TarnwickPlatform
