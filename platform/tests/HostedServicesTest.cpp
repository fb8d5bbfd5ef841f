#include "HostedServicesUnderTest.h"
#include "PlatformLogCapture.h"

#include <HostedAnalytics.h>
#include <HostedServices.h>
#include <RemoteConfigClient.h>
#include <StoreReview.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using TarnwickPlatform::HostedAnalytics;
using TarnwickPlatform::HostedServices;
using TarnwickPlatformTest::HostedServicesUnderTest;
using TarnwickPlatformTest::PlatformLogCapture;

QJsonObject bodyOf(const QJsonValue &entry)
{
    return QJsonDocument::fromJson(entry.toObject().value("body").toString().toUtf8()).object();
}

TEST(HostedAnalyticsTest, SendsEachEventAsOneRequestWithExactlyTheGivenNameAndParameters)
{
    HostedServicesUnderTest hosted;
    HostedAnalytics analytics;
    QSignalSpy finished(&analytics, &HostedAnalytics::requestFinished);

    analytics.logEvent("TWK_PROCESS_ANALYTICS_iOS_PROD",
                       {{"step_name", "UPLOAD"}, {"status", "SUCCESS"}, {"duration", "[1-5s]"}});
    analytics.logEvent("ios_process_download_stats_PROD", {{"key_impression", "VOCAL_CLICK"}});
    EXPECT_EQ(analytics.requestsInFlight(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 2; }, 10000));

    EXPECT_EQ(finished.at(0).at(0).toBool(), true);
    EXPECT_EQ(finished.at(1).at(0).toBool(), true);
    EXPECT_EQ(analytics.requestsInFlight(), 0);
    const QJsonArray events = hosted.server().requestsTo("events");
    ASSERT_EQ(events.size(), 2);
    for (const QJsonValue &event : events) {
        EXPECT_EQ(event.toObject().value("method").toString(), "POST");
        EXPECT_EQ(event.toObject().value("path").toString(), "/v1/events");
    }
    // The two may arrive in either order, over connections of their own.
    const QSet<QByteArray> bodies{QJsonDocument(bodyOf(events.at(0))).toJson(),
                                  QJsonDocument(bodyOf(events.at(1))).toJson()};
    const QJsonObject step{
        {"name", "TWK_PROCESS_ANALYTICS_iOS_PROD"},
        {"params",
         QJsonObject{{"step_name", "UPLOAD"}, {"status", "SUCCESS"}, {"duration", "[1-5s]"}}}};
    const QJsonObject download{{"name", "ios_process_download_stats_PROD"},
                               {"params", QJsonObject{{"key_impression", "VOCAL_CLICK"}}}};
    EXPECT_EQ(bodies,
              (QSet<QByteArray>{QJsonDocument(step).toJson(), QJsonDocument(download).toJson()}));
}

TEST(HostedAnalyticsTest, ReportsAnEventTheServiceRefused)
{
    HostedServicesUnderTest hosted;
    hosted.server().setFault("events", {.status = 500});
    HostedAnalytics analytics;
    QSignalSpy finished(&analytics, &HostedAnalytics::requestFinished);

    analytics.logEvent("X_PROD", {{"values", "FILES"}});

    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 1; }, 10000));
    EXPECT_FALSE(finished.at(0).at(0).toBool());
}

TEST(HostedServicesTest, WithNoAddressSaysSoOnceAndSendsNothing)
{
    TarnwickTest::ProcessingServerProcess server;
    server.start();
    QSettings().remove(QString::fromLatin1(HostedServices::baseURLKey));
    PlatformLogCapture log;
    HostedServicesUnderTest::configureAt({});

    HostedAnalytics analytics;
    analytics.logEvent("X_PROD", {{"values", "FILES"}});
    TarnwickPlatform::RemoteConfigClient client;
    std::optional<TarnwickPlatform::RemoteConfigFetchStatus> fetched;
    client.fetch([&](auto status, const auto &) { fetched = status; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return fetched.has_value(); }, 5000));

    EXPECT_FALSE(HostedServices::baseURL());
    EXPECT_EQ(*fetched, TarnwickPlatform::RemoteConfigFetchStatus::Failure);
    EXPECT_EQ(analytics.requestsInFlight(), 0);
    EXPECT_EQ(log.lines().size(), 1) << log.lines().join('\n').toStdString();
    EXPECT_EQ(log.linesWith("no address configured").size(), 1);
    EXPECT_TRUE(server.requests().isEmpty());
}

struct AddressCase
{
    const char *address;
    bool used;
};

class HostedAddressTest : public testing::TestWithParam<AddressCase>
{
protected:
    void TearDown() override { HostedServicesUnderTest::configureAt({}); }
};

TEST_P(HostedAddressTest, UsesOnlyHttpsOrHttpToThisMachine)
{
    PlatformLogCapture log;
    HostedServicesUnderTest::configureAt(GetParam().address);

    EXPECT_EQ(HostedServices::baseURL().has_value(), GetParam().used);
    EXPECT_EQ(log.linesWith("refused").size(), GetParam().used ? 0 : 1);
    if (!GetParam().used) {
        HostedAnalytics analytics;
        analytics.logEvent("X_PROD", {{"values", "FILES"}});
        EXPECT_EQ(analytics.requestsInFlight(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Addresses, HostedAddressTest,
                         testing::Values(AddressCase{"https://hosted.example.org", true},
                                         AddressCase{"http://127.0.0.1:9", true},
                                         AddressCase{"http://localhost:9/prefix", true},
                                         AddressCase{"http://[::1]:9", true},
                                         AddressCase{"http://hosted.example.org", false},
                                         AddressCase{"http://192.0.2.7:8080", false},
                                         AddressCase{"ftp://127.0.0.1/", false},
                                         AddressCase{"file:///tmp/x", false}));

TEST(HostedServicesTest, EnvironmentWinsOverTheSettingsFile)
{
    QSettings().setValue(HostedServices::baseURLKey, "https://from-file.example.org");
    HostedServicesUnderTest::configureAt("https://from-environment.example.org/base/");
    EXPECT_EQ(HostedServices::endpoint("/v1/events"),
              QUrl("https://from-environment.example.org/base/v1/events"));

    HostedServicesUnderTest::configureAt({});
    EXPECT_EQ(HostedServices::baseURL(), QUrl("https://from-file.example.org"));
    QSettings().remove(HostedServices::baseURLKey);
    HostedServicesUnderTest::configureAt({});
}

TEST(HostedServicesTest, RealtimeDatabaseAddressFollowsTheSameRules)
{
    QSettings().setValue(HostedServices::realtimeDatabaseURLKey, "https://db-file.example.org");
    EXPECT_EQ(HostedServices::realtimeDatabaseURL(), QUrl("https://db-file.example.org"));
    qputenv(HostedServices::realtimeDatabaseURLVariable, "http://db.example.org");
    EXPECT_FALSE(HostedServices::realtimeDatabaseURL());
    qputenv(HostedServices::realtimeDatabaseURLVariable, "http://127.0.0.1:5");
    EXPECT_EQ(HostedServices::realtimeDatabaseURL(), QUrl("http://127.0.0.1:5"));
    qunsetenv(HostedServices::realtimeDatabaseURLVariable);
    QSettings().remove(HostedServices::realtimeDatabaseURLKey);
    EXPECT_FALSE(HostedServices::realtimeDatabaseURL());
}

TEST(StoreReviewTest, SaysOnceThatNoReviewPromptExists)
{
    PlatformLogCapture log;
    TarnwickPlatform::StoreReview::request();
    TarnwickPlatform::StoreReview::request();
    EXPECT_EQ(log.linesWith("Store review").size(), 1);
}

} // namespace
