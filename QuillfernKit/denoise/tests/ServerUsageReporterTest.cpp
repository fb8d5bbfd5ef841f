#include "ServerUsageReporter.h"

#include "DenoiseStandIn.h"
#include "QtWait.h"
#include "UserDefaultsManager.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

using namespace QuillfernKit;

TEST(ServerUsageReporterTest, PlayedGoesToTheJobsAnalyticsAndNothingWithoutAnId)
{
    DenoiseTest::DenoiseStandIn server;
    UserDefaultsManager::setAuthorizationToken(server.token());
    ServerUsageReporter reporter;
    reporter.sendPlayedAfterDenoise(std::nullopt);
    reporter.sendPlayedAfterDenoise(77);
    ASSERT_TRUE(TarnwickTest::waitUntil(
        [&] { return server.requestCount("denoise-analytics") >= 1; }, 10000));
    TarnwickTest::processEventsFor(200);
    const QJsonArray sent = server.requestsTo("denoise-analytics");
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject request = sent.first().toObject();
    EXPECT_EQ(request.value("path").toString(), "/denoiser/v1/noise-reductions/77/analytics/");
    EXPECT_EQ(request.value("headers").toObject().value("authorization").toString(),
              "Token " + server.token());
    EXPECT_EQ(QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object(),
              QJsonDocument::fromJson(R"({"is_played_after_denoise":true})").object());
    UserDefaultsManager::removeAuthorizationToken();
}
