#include "ExternalURLHelper.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QSettings>
#include <QUrl>

namespace Tarnwick {

namespace {

QString configured(const char *key, const QString &fallback)
{
    const QString value = QSettings().value(QString::fromLatin1(key)).toString().trimmed();
    return value.isEmpty() ? fallback : value;
}

} // namespace

ExternalURLHelper::Links ExternalURLHelper::defaultLinks()
{
    return {
        QStringLiteral("appstream://org.tarnwick.Tarnwick"),
        QStringLiteral("https://tarnwick.org/app/review"),
        QStringLiteral("https://tarnwick.org/developer"),
        QStringLiteral("https://tarnwick.org/privacy-policy"),
        QStringLiteral("https://tarnwick.org/terms-of-use"),
    };
}

ExternalURLHelper::Links ExternalURLHelper::configuredLinks()
{
    const Links defaults = defaultLinks();
    return {
        configured(appStoreURLKey, defaults.appStoreURL),
        configured(appReviewURLKey, defaults.appReviewURL),
        configured(appStoreProfileURLKey, defaults.appStoreProfileURL),
        configured(privacyPolicyURLKey, defaults.privacyPolicyURL),
        configured(termsOfUseURLKey, defaults.termsOfUseURL),
    };
}

ExternalURLHelper::ExternalURLHelper(QObject *parent) : ExternalURLHelper(configuredLinks(), parent)
{
}

ExternalURLHelper::ExternalURLHelper(Links links, QObject *parent)
    : QObject(parent), m_links(std::move(links))
{
}

void ExternalURLHelper::shareApp() const
{
    if (auto *clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(m_links.appStoreURL);
    }
}

void ExternalURLHelper::openPrivacyPolicy() const
{
    open(m_links.privacyPolicyURL);
}

void ExternalURLHelper::openTermsOfUse() const
{
    open(m_links.termsOfUseURL);
}

void ExternalURLHelper::openAppReview() const
{
    open(m_links.appReviewURL);
}

void ExternalURLHelper::openAppStoreProfile() const
{
    open(m_links.appStoreProfileURL);
}

void ExternalURLHelper::open(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.isLocalFile()) {
        return;
    }
    // False when no program takes the address: nothing more to do.
    QDesktopServices::openUrl(url);
}

} // namespace Tarnwick
