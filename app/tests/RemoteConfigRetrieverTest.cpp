#include "RemoteConfigRetriever.h"
#include "HostedServicesUnderTest.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

namespace {

using Tarnwick::RatingDialogConfig;
using Tarnwick::RemoteConfigRetriever;
using TarnwickPlatform::RemoteConfigClient;
using TarnwickPlatform::RemoteConfigFetchStatus;
using TarnwickPlatformTest::HostedServicesUnderTest;

constexpr int intMax = std::numeric_limits<int>::max();

QString plist(const std::string &body)
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">%1</plist>
)")
        .arg(QString::fromStdString(body));
}

struct DefaultsCase
{
    const char *name;
    // The file's text; none: no file at all.
    std::optional<QString> file;
    bool shouldShow;
    int interval;
};

class RemoteConfigDefaultsTest : public testing::TestWithParam<DefaultsCase>
{
protected:
    void SetUp() override { HostedServicesUnderTest::forgetStoredConfig(); }
};

TEST_P(RemoteConfigDefaultsTest, FileValuesReplaceTheBuiltInOnes)
{
    TarnwickTest::TempFolder folder;
    const std::filesystem::path path = folder.file("RemoteConfigDefaults.plist");
    if (GetParam().file) {
        std::ofstream(path) << GetParam().file->toStdString();
    }
    RemoteConfigClient client;
    const RemoteConfigRetriever retriever(
        client, RemoteConfigRetriever::loadDefaultsPlist(QString::fromStdString(path.string())));

    const RatingDialogConfig config = retriever.ratingDialogConfig();
    EXPECT_EQ(config.shouldShow, GetParam().shouldShow);
    EXPECT_EQ(config.interval, GetParam().interval);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RemoteConfigDefaultsTest,
    testing::Values(
        DefaultsCase{"missing", std::nullopt, true, 1},
        DefaultsCase{
            "intervalThreeOnly",
            plist("<dict><key>iOS_rating_dialog_interval</key><integer>3</integer></dict>"), true,
            3},
        DefaultsCase{"bothKeys",
                     plist("<dict><key>iOS_should_show_default_rating_dialog</key><false/>"
                           "<key>iOS_rating_dialog_interval</key><real>7.9</real>"
                           "<key>unrelated</key><array><string>x</string></array></dict>"),
                     false, 7},
        DefaultsCase{"notANumber",
                     plist("<dict><key>iOS_rating_dialog_interval</key><real>nan</real></dict>"),
                     true, 1},
        DefaultsCase{"arrayRoot",
                     plist("<array><dict><key>iOS_rating_dialog_interval</key>"
                           "<integer>3</integer></dict></array>"),
                     true, 1},
        DefaultsCase{"emptyDictionary", plist("<dict/>"), true, 1},
        DefaultsCase{"notAPropertyList", QStringLiteral("iOS_rating_dialog_interval = 3"), true, 1},
        DefaultsCase{"brokenXml",
                     plist("<dict><key>iOS_rating_dialog_interval</key><integer>3</integer>"), true,
                     1},
        DefaultsCase{"valueMissingAfterKey",
                     plist("<dict><key>iOS_rating_dialog_interval</key></dict>"), true, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RemoteConfigDefaultsTest, TheBundledFileHoldsTheBuiltInDefaults)
{
    const QVariantMap bundled = RemoteConfigRetriever::loadDefaultsPlist();
    EXPECT_EQ(bundled, (QVariantMap{{"iOS_should_show_default_rating_dialog", true},
                                    {"iOS_rating_dialog_interval", 0LL}}));
}

struct IntervalCase
{
    const char *name;
    double number;
    int interval;
};

class RatingIntervalTest : public testing::TestWithParam<IntervalCase>
{
};

TEST_P(RatingIntervalTest, IsAnIntegerOfAtLeastOne)
{
    EXPECT_EQ(RemoteConfigRetriever::ratingDialogInterval(GetParam().number), GetParam().interval);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, RatingIntervalTest,
    testing::Values(IntervalCase{"notANumber", std::nan(""), 1}, IntervalCase{"huge", 1e30, intMax},
                    IntervalCase{"hugeNegative", -1e30, 1},
                    IntervalCase{"infinity", std::numeric_limits<double>::infinity(), intMax},
                    IntervalCase{"negativeInfinity", -std::numeric_limits<double>::infinity(), 1},
                    IntervalCase{"zero", 0, 1}, IntervalCase{"one", 1, 1},
                    IntervalCase{"twoAndAHalf", 2.5, 2}, IntervalCase{"three", 3, 3},
                    IntervalCase{"intMaxItself", intMax, intMax}),
    [](const auto &info) { return std::string(info.param.name); });

// Served values reach the reader as numbers or as texts.
TEST(RatingIntervalTest, ServedValuesBeyondIntOrNotANumberAreMended)
{
    HostedServicesUnderTest hosted;
    RemoteConfigClient client;
    RemoteConfigRetriever retriever(client, {});
    for (const auto &[served, interval] : std::vector<std::pair<QJsonValue, int>>{
             {1e30, intMax}, {"nan", 1}, {"-inf", 1}, {"12", 12}}) {
        hosted.server().setRemoteConfig({{"iOS_rating_dialog_interval", served}});
        std::optional<RemoteConfigFetchStatus> status;
        client.setMinimumFetchInterval(std::chrono::seconds(0));
        client.fetch([&](RemoteConfigFetchStatus fetched, const auto &error) {
            status = fetched;
            retriever.activateAfterFetch(fetched, error);
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return status.has_value(); }, 10000));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return retriever.ratingDialogConfig().interval == interval; }, 5000))
            << served.toVariant().toString().toStdString();
    }
}

class RemoteConfigRetrieverTest : public testing::Test
{
protected:
    RemoteConfigFetchStatus fetchAsAtLaunch(RemoteConfigRetriever &retriever)
    {
        std::optional<RemoteConfigFetchStatus> status;
        retriever.remoteConfig().fetch([&](RemoteConfigFetchStatus fetched, const auto &error) {
            status = fetched;
            retriever.activateAfterFetch(fetched, error);
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return status.has_value(); }, 10000));
        return status.value_or(RemoteConfigFetchStatus::Failure);
    }

    HostedServicesUnderTest m_hosted{{"--config-hold-ms", "200"}};
    RemoteConfigClient m_client;
};

TEST_F(RemoteConfigRetrieverTest, ActivatesASuccessfulFetch)
{
    m_hosted.server().setRemoteConfig(
        {{"iOS_should_show_default_rating_dialog", false}, {"iOS_rating_dialog_interval", 4}});
    RemoteConfigRetriever retriever(m_client, {});

    ASSERT_EQ(fetchAsAtLaunch(retriever), RemoteConfigFetchStatus::Success);

    EXPECT_EQ(retriever.ratingDialogConfig().shouldShow, false);
    EXPECT_EQ(retriever.ratingDialogConfig().interval, 4);
    EXPECT_EQ(m_client.configValue("iOS_rating_dialog_interval").numberValue(), 4);
}

TEST_F(RemoteConfigRetrieverTest, AFailedFetchKeepsTheDefaultsAndALaterPushIsStillActivated)
{
    m_hosted.server().setRemoteConfig({{"iOS_rating_dialog_interval", 4}});
    m_hosted.server().setFault("remote-config", {.status = 500, .times = 1});
    RemoteConfigRetriever retriever(m_client, {{"iOS_rating_dialog_interval", 3}});

    ASSERT_EQ(fetchAsAtLaunch(retriever), RemoteConfigFetchStatus::Failure);
    EXPECT_EQ(retriever.ratingDialogConfig().interval, 3);

    m_hosted.server().setRemoteConfig({{"iOS_rating_dialog_interval", 6}});
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return retriever.ratingDialogConfig().interval == 6; }, 5000));
}

TEST_F(RemoteConfigRetrieverTest, APushedUpdateIsActivated)
{
    RemoteConfigRetriever retriever(m_client, {});
    ASSERT_EQ(fetchAsAtLaunch(retriever), RemoteConfigFetchStatus::Success);
    ASSERT_EQ(retriever.ratingDialogConfig().interval, 1);

    m_hosted.server().setRemoteConfig({{"iOS_rating_dialog_interval", 9}});

    EXPECT_TRUE(
        QTest::qWaitFor([&] { return retriever.ratingDialogConfig().interval == 9; }, 5000));
}

TEST_F(RemoteConfigRetrieverTest, AnUpdateWithAnErrorIsIgnored)
{
    RemoteConfigRetriever retriever(m_client, {});
    ASSERT_EQ(fetchAsAtLaunch(retriever), RemoteConfigFetchStatus::Success);
    m_hosted.server().setFault("remote-config", {.status = 500});
    m_hosted.server().setRemoteConfig({{"iOS_rating_dialog_interval", 9}});
    // The failed follow-up fetch is what the listener is told; the values
    // fetched before stay unactivated.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QJsonArray fetches = m_hosted.server().requestsTo("remote-config");
            return fetches.size() == 2 && fetches.last().toObject().value("status").toInt() == 500;
        },
        5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(retriever.ratingDialogConfig().interval, 1);

    retriever.handleConfigUpdate(TarnwickPlatform::RemoteConfigUpdate{9, {}},
                                 TarnwickPlatform::RemoteConfigError{"dropped"});
    EXPECT_EQ(retriever.ratingDialogConfig().interval, 1);
}

} // namespace
