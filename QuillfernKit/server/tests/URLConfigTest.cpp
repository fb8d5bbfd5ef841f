#include "URLConfig.h"
#include "ServerSettings.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using QuillfernKit::ServerSettings;
using QuillfernKit::URLConfig;

class URLConfigTest : public testing::Test
{
protected:
    void SetUp() override
    {
        qputenv(ServerSettings::baseURLVariable, "https://api.example.org");
        qunsetenv(ServerSettings::clientSecretVariable);
    }
    void TearDown() override { qunsetenv(ServerSettings::baseURLVariable); }
};

TEST_F(URLConfigTest, JobAddressesPutTheIdBetweenSlashes)
{
    const URLConfig config;
    const struct
    {
        std::optional<QUrl> url;
        const char *text;
    } cases[] = {
        {config.getDenoiseStatusURL(42),
         "https://api.example.org/denoiser/v1/noise-reductions/42/"},
        {config.getDenoiseStatusURL(0), "https://api.example.org/denoiser/v1/noise-reductions/0/"},
        {config.getDenoiseStatusURL(-7),
         "https://api.example.org/denoiser/v1/noise-reductions/-7/"},
        {config.getSeparationStatusURL(3), "https://api.example.org/separator/v1/tarnwicks/3/"},
        {config.getDenoiseFeedbackURL(7),
         "https://api.example.org/denoiser/v1/noise-reductions/7/feedback/"},
        {config.getDenoiseAnalyticsURL(7),
         "https://api.example.org/denoiser/v1/noise-reductions/7/analytics/"},
        {config.getSeparationAnalyticsURL(7),
         "https://api.example.org/separator/v1/tarnwicks/7/analytics/"},
        {config.address(config.denoiserURL + config.feedbackOptionsURL),
         "https://api.example.org/denoiser/v1/noise-reductions/feedback-choices/"},
        {config.address(config.guestAccountLoginURL),
         "https://api.example.org/accounts/v1/login/guest/"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(c.url) << c.text;
        EXPECT_EQ(c.url->toString().toStdString(), c.text);
    }
}

TEST_F(URLConfigTest, AnUnparsableBaseGivesNoAddress)
{
    qputenv(ServerSettings::baseURLVariable, "not a url");
    EXPECT_FALSE(URLConfig().address("/accounts/v1/login/guest/"));
    EXPECT_FALSE(URLConfig().getDenoiseStatusURL(1));
}

TEST_F(URLConfigTest, CredentialsTravelOnlyOverHttpsOrToLoopback)
{
    const struct
    {
        const char *url;
        bool allowed;
    } cases[] = {
        {"https://api.example.org/x", true},
        {"http://127.0.0.1:8765/x", true},
        {"http://127.8.0.1/x", true},
        {"http://[::1]:80/x", true},
        {"http://localhost/x", true},
        {"http://api.example.org/x", false},
        {"http://10.0.0.1/x", false},
        {"ftp://127.0.0.1/x", false},
        {"http://127.0.0.1.example.org/", false},
        // No host to trust, or no address at all.
        {"https:///x", false},
        {"https:x", false},
        {"https://[::1/x", false},
        {"https://exa%mple.org/x", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(URLConfig::allowsCredentials(QUrl(c.url)), c.allowed) << c.url;
    }
}

TEST_F(URLConfigTest, SettingsComeFromTheEnvironmentThenTheConfigFileThenTheBuild)
{
    QSettings config(QSettings::IniFormat, QSettings::UserScope,
                     QCoreApplication::organizationName(), "server");
    config.setValue(ServerSettings::baseURLKey, "https://configured.example.org/");
    config.setValue(ServerSettings::clientSecretKey, "configured-secret");
    config.sync();

    EXPECT_EQ(ServerSettings::baseURL(), "https://api.example.org");
    qunsetenv(ServerSettings::baseURLVariable);
    EXPECT_EQ(ServerSettings::baseURL(), "https://configured.example.org");
    EXPECT_EQ(URLConfig().secretKey, "configured-secret");
    qputenv(ServerSettings::clientSecretVariable, "from-environment");
    EXPECT_EQ(URLConfig().secretKey, "from-environment");

    config.clear();
    config.sync();
    qunsetenv(ServerSettings::clientSecretVariable);
    EXPECT_EQ(ServerSettings::baseURL(), TARNWICK_DEFAULT_SERVER_URL);
    EXPECT_EQ(ServerSettings::clientSecret(), TARNWICK_DEFAULT_CLIENT_SECRET);
}

} // namespace
