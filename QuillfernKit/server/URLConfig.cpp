#include "URLConfig.h"

#include "LoopbackAddress.h"
#include "ServerSettings.h"

namespace QuillfernKit {

URLConfig::URLConfig()
    : baseURL(ServerSettings::baseURL()), secretKey(ServerSettings::clientSecret())
{
}

std::optional<QUrl> URLConfig::getDenoiseStatusURL(qint64 processID) const
{
    return jobAddress(checkStatusURL, processID, QStringLiteral("/"));
}

std::optional<QUrl> URLConfig::getSeparationStatusURL(qint64 processID) const
{
    return jobAddress(checkQuillfernStatusURL, processID, QStringLiteral("/"));
}

std::optional<QUrl> URLConfig::getDenoiseAnalyticsURL(qint64 processID) const
{
    return jobAddress(denoiserURL, processID, analyticsURL);
}

std::optional<QUrl> URLConfig::getDenoiseFeedbackURL(qint64 processID) const
{
    return jobAddress(denoiserURL, processID, feedbackURL);
}

std::optional<QUrl> URLConfig::getSeparationAnalyticsURL(qint64 processID) const
{
    return jobAddress(checkQuillfernStatusURL, processID, analyticsURL);
}

std::optional<QUrl> URLConfig::address(const QString &path) const
{
    const QUrl url(baseURL + path, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
        return std::nullopt;
    }
    return url;
}

bool URLConfig::allowsCredentials(const QUrl &url)
{
    return TarnwickPlatform::LoopbackAddress::isSecureOrLoopback(url);
}

std::optional<QUrl> URLConfig::jobAddress(const QString &prefix, qint64 processID,
                                          const QString &suffix) const
{
    return address(prefix + QString::number(processID) + suffix);
}

} // namespace QuillfernKit
