#include "ExternalURLHelper.h"
#include "SettingsUrlRecorder.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>

namespace {

using Tarnwick::ExternalURLHelper;

const ExternalURLHelper::Links given{
    QStringLiteral("https://store.test/app"), QStringLiteral("https://store.test/app/review"),
    QStringLiteral("https://store.test/developer"), QStringLiteral("https://docs.test/privacy"),
    QStringLiteral("https://docs.test/terms")};

TEST(ExternalURLHelper, EachOpenerOpensItsOwnAddress)
{
    const ExternalURLHelper helper(given);
    struct Case
    {
        void (ExternalURLHelper::*open)() const;
        QString url;
    };
    const Case cases[] = {
        {&ExternalURLHelper::openPrivacyPolicy, given.privacyPolicyURL},
        {&ExternalURLHelper::openTermsOfUse, given.termsOfUseURL},
        {&ExternalURLHelper::openAppReview, given.appReviewURL},
        {&ExternalURLHelper::openAppStoreProfile, given.appStoreProfileURL},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        TarnwickTest::SettingsUrlRecorder opened(QStringLiteral("https"));
        (helper.*c.open)();
        EXPECT_EQ(opened.urls(), QList<QUrl>{QUrl(c.url)});
    }
}

TEST(ExternalURLHelper, AddressesThatAreNoURLOpenNothing)
{
    for (const QString &text :
         {QString(), QStringLiteral("developer page"), QStringLiteral("https://exa mple.test/"),
          QStringLiteral("/relative/path")}) {
        SCOPED_TRACE(text.toStdString());
        ExternalURLHelper::Links links = given;
        links.appStoreProfileURL = text;
        TarnwickTest::SettingsUrlRecorder opened(QStringLiteral("https"));
        ExternalURLHelper(links).openAppStoreProfile();
        EXPECT_TRUE(opened.urls().isEmpty());
    }
}

TEST(ExternalURLHelper, ShareAppCopiesTheStorePageAsText)
{
    QGuiApplication::clipboard()->clear();
    ExternalURLHelper(given).shareApp();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), given.appStoreURL);
}

TEST(ExternalURLHelper, LinksComeFromTheSettingsWithDefaultsForMissingOnes)
{
    QSettings settings;
    settings.setValue(QLatin1String(ExternalURLHelper::privacyPolicyURLKey),
                      QStringLiteral("https://docs.test/configured-privacy"));
    settings.setValue(QLatin1String(ExternalURLHelper::termsOfUseURLKey), QString());
    const ExternalURLHelper helper;
    settings.remove(QStringLiteral("Links"));

    const ExternalURLHelper::Links defaults = ExternalURLHelper::defaultLinks();
    EXPECT_EQ(helper.privacyPolicyURL(), QStringLiteral("https://docs.test/configured-privacy"));
    EXPECT_EQ(helper.termsOfUseURL(), defaults.termsOfUseURL);
    EXPECT_EQ(helper.appStoreURL(), defaults.appStoreURL);
    EXPECT_EQ(helper.appReviewURL(), defaults.appReviewURL);
    EXPECT_EQ(helper.appStoreProfileURL(), defaults.appStoreProfileURL);
    for (const QString &url :
         {defaults.appStoreURL, defaults.appReviewURL, defaults.appStoreProfileURL,
          defaults.privacyPolicyURL, defaults.termsOfUseURL}) {
        EXPECT_TRUE(QUrl(url, QUrl::StrictMode).isValid()) << url.toStdString();
    }
}

} // namespace
