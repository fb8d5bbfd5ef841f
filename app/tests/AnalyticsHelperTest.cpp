#include "HostedServicesUnderTest.h"
#include "TarnwickAnalyticsHelper.h"

#include <HostedAnalytics.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Tarnwick::AnalyticsHelper;

TEST(AnalyticsHelperTest, LogsOneEventUnderTheProdNameWithExactlyOneParameter)
{
    TarnwickPlatformTest::HostedServicesUnderTest hosted;
    const auto &analytics = TarnwickPlatform::HostedAnalytics::shared();

    AnalyticsHelper::logEvent("iOS_MEDIA_PICKER_CLICK", "values", "FILES");
    AnalyticsHelper::logEvent("", "k", "v");
    ASSERT_TRUE(QTest::qWaitFor([&] { return analytics.requestsInFlight() == 0; }, 10000));

    QSet<QByteArray> bodies;
    for (const QJsonValue &event : hosted.server().requestsTo("events")) {
        bodies.insert(event.toObject().value("body").toString().toUtf8());
    }
    const auto compact = [](const QJsonObject &object) {
        return QJsonDocument(object).toJson(QJsonDocument::Compact);
    };
    EXPECT_EQ(bodies, (QSet<QByteArray>{
                          compact({{"name", "iOS_MEDIA_PICKER_CLICK_PROD"},
                                   {"params", QJsonObject{{"values", "FILES"}}}}),
                          compact({{"name", "_PROD"}, {"params", QJsonObject{{"k", "v"}}}})}));
}

struct BucketCase
{
    double seconds;
    const char *bucket;
};

class DurationBucketTest : public testing::TestWithParam<BucketCase>
{
};

TEST_P(DurationBucketTest, IncludesTheLowerBoundOnly)
{
    EXPECT_EQ(AnalyticsHelper::durationBucket(GetParam().seconds), GetParam().bucket);
}

INSTANTIATE_TEST_SUITE_P(Bounds, DurationBucketTest,
                         testing::Values(BucketCase{0, "[0-1s]"}, BucketCase{0.999, "[0-1s]"},
                                         BucketCase{1, "[1-5s]"}, BucketCase{4.99, "[1-5s]"},
                                         BucketCase{5, "[5-10s]"}, BucketCase{10, "[10-20s]"},
                                         BucketCase{20, "[20-30s]"}, BucketCase{30, "[30-60s]"},
                                         BucketCase{60, "[60-120s]"}, BucketCase{120, "[120-180s]"},
                                         BucketCase{180, "[180-300s]"},
                                         BucketCase{299.9, "[180-300s]"},
                                         BucketCase{300, "[300s+]"}, BucketCase{86400, "[300s+]"}));

} // namespace
