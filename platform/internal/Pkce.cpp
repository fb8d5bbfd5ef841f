#include "Pkce.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace TarnwickPlatform {

namespace {

QString randomText(int byteCount)
{
    QByteArray bytes(byteCount, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

QString Pkce::makeVerifier()
{
    return randomText(32);
}

QString Pkce::challenge(const QString &verifier)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString Pkce::makeState()
{
    return randomText(16);
}

} // namespace TarnwickPlatform
