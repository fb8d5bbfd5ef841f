#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace QuillfernKit {

// The processing server's address book: base address, client secret and
// every REST path. Paths are joined to the base address by concatenation, so
// a path's leading "/" is the separator.
class URLConfig
{
public:
    URLConfig();
    virtual ~URLConfig() = default;

    const QString baseURL;
    const QString secretKey;
    const QString uploadURL = QStringLiteral("/denoiser/v1/noise-reductions/upload/");
    const QString quillfernUploadURL = QStringLiteral("/separator/v1/tarnwicks/upload/");
    const QString checkStatusURL = QStringLiteral("/denoiser/v1/noise-reductions/");
    const QString checkQuillfernStatusURL = QStringLiteral("/separator/v1/tarnwicks/");
    const QString denoiserURL = QStringLiteral("/denoiser/v1/noise-reductions/");
    const QString profileURL = QStringLiteral("/accounts/v2/user/profile/");
    const QString analyticsURL = QStringLiteral("/analytics/");
    const QString feedbackOptionsURL = QStringLiteral("feedback-choices/");
    const QString feedbackURL = QStringLiteral("/feedback/");
    const QString deleteAccountURL = QStringLiteral("/accounts/v1/delete/");
    const QString guestAccountLoginURL = QStringLiteral("/accounts/v1/login/guest/");
    const QString appleLoginURL = QStringLiteral("/accounts/v1/login/apple/");
    const QString googleLoginURL = QStringLiteral("/accounts/v1/login/google/");

    virtual std::optional<QUrl> getDenoiseStatusURL(qint64 processID) const;
    virtual std::optional<QUrl> getSeparationStatusURL(qint64 processID) const;
    virtual std::optional<QUrl> getDenoiseAnalyticsURL(qint64 processID) const;
    virtual std::optional<QUrl> getDenoiseFeedbackURL(qint64 processID) const;
    virtual std::optional<QUrl> getSeparationAnalyticsURL(qint64 processID) const;

    // baseURL followed by the given path; absent when the text is no valid
    // absolute address.
    std::optional<QUrl> address(const QString &path) const;

    // Credentials (tokens, the client secret) may only travel over https, or
    // over plain http to this machine's loopback interface, and never to an
    // invalid address or one without a host.
    static bool allowsCredentials(const QUrl &url);

private:
    std::optional<QUrl> jobAddress(const QString &prefix, qint64 processID,
                                   const QString &suffix) const;
};

} // namespace QuillfernKit
