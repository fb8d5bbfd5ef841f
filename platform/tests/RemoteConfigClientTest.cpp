#include "HostedServicesUnderTest.h"

#include <RemoteConfigClient.h>

#include <QJsonDocument>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono_literals;
using TarnwickPlatform::RemoteConfigClient;
using TarnwickPlatform::RemoteConfigError;
using TarnwickPlatform::RemoteConfigFetchStatus;
using TarnwickPlatform::RemoteConfigUpdate;
using TarnwickPlatformTest::HostedServicesUnderTest;

const QString intervalKey = QStringLiteral("iOS_rating_dialog_interval");
const QDateTime start = QDateTime::fromString("2024-05-01T10:00:00Z", Qt::ISODate);

// A clock the test sets.
struct TestClock
{
    QDateTime now = start;
    RemoteConfigClient::Clock clock()
    {
        return [this] { return now; };
    }
};

RemoteConfigFetchStatus fetchAndWait(RemoteConfigClient &client)
{
    std::optional<RemoteConfigFetchStatus> result;
    client.fetch([&](RemoteConfigFetchStatus status, const std::optional<RemoteConfigError> &) {
        result = status;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    return result.value_or(RemoteConfigFetchStatus::Failure);
}

bool activateAndWait(RemoteConfigClient &client)
{
    std::optional<bool> changed;
    client.activate(
        [&](bool isChanged, const std::optional<RemoteConfigError> &) { changed = isChanged; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return changed.has_value(); }, 5000));
    return changed.value_or(false);
}

double interval(const RemoteConfigClient &client)
{
    return client.configValue(intervalKey).numberValue();
}

TEST(RemoteConfigClientTest, FetchedValuesShowOnlyOnceActivated)
{
    HostedServicesUnderTest hosted;
    hosted.server().setRemoteConfig({{intervalKey, 4}});
    RemoteConfigClient client;
    client.setDefaults({{intervalKey, 0}, {"other", "kept"}});

    ASSERT_EQ(fetchAndWait(client), RemoteConfigFetchStatus::Success);
    EXPECT_EQ(interval(client), 0);
    EXPECT_TRUE(activateAndWait(client));

    EXPECT_EQ(interval(client), 4);
    EXPECT_EQ(client.configValue("other").variant().toString(), "kept");
    EXPECT_EQ(hosted.server().requestsTo("remote-config").size(), 1);
    // The activated values are the ones a later start reads first.
    EXPECT_EQ(interval(RemoteConfigClient()), 4);
}

struct FailureCase
{
    const char *name;
    TarnwickTest::ProcessingServerProcess::FaultSettings fault;
};

class RemoteConfigFetchFailureTest : public testing::TestWithParam<FailureCase>
{
};

TEST_P(RemoteConfigFetchFailureTest, KeepsTheValuesInUse)
{
    HostedServicesUnderTest hosted;
    hosted.server().setRemoteConfig({{intervalKey, 4}});
    hosted.server().setFault("remote-config", GetParam().fault);
    RemoteConfigClient client;
    client.setDefaults({{intervalKey, 2}});

    EXPECT_EQ(fetchAndWait(client), RemoteConfigFetchStatus::Failure);
    activateAndWait(client);

    EXPECT_EQ(interval(client), 2);
    // A failed fetch does not count against the minimum interval.
    client.setMinimumFetchInterval(3600s);
    hosted.server().clearFaults();
    EXPECT_EQ(fetchAndWait(client), RemoteConfigFetchStatus::Success);
    EXPECT_EQ(hosted.server().requestsTo("remote-config").size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Failures, RemoteConfigFetchFailureTest,
                         testing::Values(FailureCase{"status", {.status = 503}},
                                         FailureCase{"notFound", {.status = 404}},
                                         FailureCase{"malformed", {.malformed = true}},
                                         FailureCase{"dropped", {.drop = true}}),
                         [](const auto &info) { return std::string(info.param.name); });

// Each case is a later start: a new client reading what the first one stored.
struct ThrottleCase
{
    const char *name;
    qint64 secondsLater;
    bool sends;
};

class RemoteConfigThrottleTest : public testing::TestWithParam<ThrottleCase>
{
};

TEST_P(RemoteConfigThrottleTest, FetchesOncePerIntervalAcrossStarts)
{
    HostedServicesUnderTest hosted;
    TestClock clock;
    {
        RemoteConfigClient first(clock.clock());
        first.setMinimumFetchInterval(3600s);
        ASSERT_EQ(fetchAndWait(first), RemoteConfigFetchStatus::Success);
    }
    hosted.server().setRemoteConfig({{intervalKey, 9}});
    clock.now = start.addSecs(GetParam().secondsLater);
    RemoteConfigClient later(clock.clock());
    later.setMinimumFetchInterval(3600s);

    EXPECT_EQ(fetchAndWait(later), RemoteConfigFetchStatus::Success);
    activateAndWait(later);

    EXPECT_EQ(hosted.server().requestsTo("remote-config").size(), GetParam().sends ? 2 : 1);
    EXPECT_EQ(interval(later), GetParam().sends ? 9 : 0);
}

INSTANTIATE_TEST_SUITE_P(Starts, RemoteConfigThrottleTest,
                         testing::Values(ThrottleCase{"sameMoment", 0, false},
                                         ThrottleCase{"justInside", 3599, false},
                                         ThrottleCase{"intervalOver", 3600, true},
                                         ThrottleCase{"muchLater", 86400, true},
                                         ThrottleCase{"storedTimeInTheFuture", -60, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// The stand-in holds an update poll with nothing new for this long.
const QStringList shortHold{"--config-hold-ms", "200"};

struct ListenerCalls
{
    std::vector<RemoteConfigUpdate> updates;
    std::vector<RemoteConfigError> errors;

    RemoteConfigClient::UpdateListener listener()
    {
        return [this](const std::optional<RemoteConfigUpdate> &update,
                      const std::optional<RemoteConfigError> &error) {
            if (error) {
                errors.push_back(*error);
            } else if (update) {
                updates.push_back(*update);
            }
        };
    }
};

int pollCount(HostedServicesUnderTest &hosted)
{
    return hosted.server().requestsTo("remote-config-updates").size();
}

TEST(RemoteConfigUpdatesTest, PollsFromTheLastFetchedVersionOnceTheFirstFetchEnds)
{
    HostedServicesUnderTest hosted(shortHold);
    RemoteConfigClient client;
    ListenerCalls calls;
    client.addOnConfigUpdateListener(calls.listener());
    QTest::qWait(300);
    EXPECT_EQ(pollCount(hosted), 0);

    ASSERT_EQ(fetchAndWait(client), RemoteConfigFetchStatus::Success);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pollCount(hosted) >= 2; }, 5000));

    const QJsonObject poll = hosted.server().requestsTo("remote-config-updates").at(0).toObject();
    EXPECT_EQ(poll.value("path").toString(), "/v1/config/updates");
    EXPECT_EQ(poll.value("query").toObject().value("after").toString(), "1")
        << QJsonDocument(poll).toJson().toStdString();
    EXPECT_EQ(poll.value("status").toInt(), 204);
    EXPECT_TRUE(calls.updates.empty());
    EXPECT_TRUE(calls.errors.empty());
    // Polls are not fetches.
    EXPECT_EQ(hosted.server().requestsTo("remote-config").size(), 1);
}

TEST(RemoteConfigUpdatesTest, FetchesAPushedVersionDespiteTheIntervalAndTellsTheListener)
{
    HostedServicesUnderTest hosted(shortHold);
    RemoteConfigClient client;
    client.setMinimumFetchInterval(3600s);
    ListenerCalls calls;
    client.addOnConfigUpdateListener(calls.listener());
    ASSERT_EQ(fetchAndWait(client), RemoteConfigFetchStatus::Success);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pollCount(hosted) >= 1; }, 5000));

    const qint64 version = hosted.server().setRemoteConfig({{intervalKey, 6}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !calls.updates.empty(); }, 5000));

    EXPECT_EQ(calls.updates.front().version, version);
    EXPECT_EQ(calls.updates.front().updatedKeys, QSet<QString>{intervalKey});
    EXPECT_EQ(hosted.server().requestsTo("remote-config").size(), 2);
    // Told, not activated: activation is the listener's call.
    EXPECT_EQ(interval(client), 0);
    activateAndWait(client);
    EXPECT_EQ(interval(client), 6);
    // The next poll asks after the new version.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QJsonArray polls = hosted.server().requestsTo("remote-config-updates");
            return polls.last().toObject().value("query").toObject().value("after").toString() ==
                   QString::number(version);
        },
        5000));
    EXPECT_TRUE(calls.errors.empty());
}

TEST(RemoteConfigUpdatesTest, AFailedPollIsAnErrorAndRetriedAfterTheSetDelay)
{
    HostedServicesUnderTest hosted(shortHold);
    HostedServicesUnderTest::setUpdateRetrySeconds(0.3);
    hosted.server().setFault("remote-config-updates", {.status = 500, .times = 1});
    RemoteConfigClient client;
    ListenerCalls calls;
    client.addOnConfigUpdateListener(calls.listener());
    ASSERT_EQ(fetchAndWait(client), RemoteConfigFetchStatus::Success);
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.errors.size() == 1; }, 5000));

    hosted.server().setRemoteConfig({{intervalKey, 5}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.updates.size() == 1; }, 5000));
    EXPECT_EQ(calls.errors.size(), 1u);
}

struct PollFailureCase
{
    const char *name;
    const char *endpoint;
    TarnwickTest::ProcessingServerProcess::FaultSettings fault;
};

class RemoteConfigPollFailureTest : public testing::TestWithParam<PollFailureCase>
{
};

TEST_P(RemoteConfigPollFailureTest, TellsAnErrorAndActivatesNothing)
{
    HostedServicesUnderTest hosted(shortHold);
    HostedServicesUnderTest::setUpdateRetrySeconds(30);
    RemoteConfigClient client;
    ListenerCalls calls;
    client.addOnConfigUpdateListener(calls.listener());
    // A poll fault is there before the first poll goes out; the follow-up
    // fetch's only after the launch fetch.
    const bool pollFault = std::string(GetParam().endpoint) == "remote-config-updates";
    if (pollFault) {
        hosted.server().setFault(GetParam().endpoint, GetParam().fault);
    }
    ASSERT_EQ(fetchAndWait(client), RemoteConfigFetchStatus::Success);
    if (!pollFault) {
        hosted.server().setFault(GetParam().endpoint, GetParam().fault);
    }
    hosted.server().setRemoteConfig({{intervalKey, 5}});

    ASSERT_TRUE(QTest::qWaitFor([&] { return !calls.errors.empty(); }, 5000));
    activateAndWait(client);

    EXPECT_TRUE(calls.updates.empty());
    EXPECT_EQ(interval(client), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, RemoteConfigPollFailureTest,
    testing::Values(PollFailureCase{"pollStatus", "remote-config-updates", {.status = 500}},
                    PollFailureCase{"pollMalformed", "remote-config-updates", {.malformed = true}},
                    PollFailureCase{"pollDropped", "remote-config-updates", {.drop = true}},
                    PollFailureCase{"followUpFetchFails", "remote-config", {.status = 500}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RemoteConfigUpdatesTest, ATimedOutPollIsAnError)
{
    HostedServicesUnderTest hosted({"--config-hold-ms", "5000"});
    QSettings().setValue(RemoteConfigClient::updateTimeoutSecondsKey, 0.3);
    HostedServicesUnderTest::setUpdateRetrySeconds(30);
    RemoteConfigClient client;
    ListenerCalls calls;
    client.addOnConfigUpdateListener(calls.listener());
    ASSERT_EQ(fetchAndWait(client), RemoteConfigFetchStatus::Success);

    const bool told = QTest::qWaitFor([&] { return !calls.errors.empty(); }, 3000);
    QSettings().remove(RemoteConfigClient::updateTimeoutSecondsKey);
    EXPECT_TRUE(told);
}

struct LoopCase
{
    const char *name;
    TarnwickTest::ProcessingServerProcess::FaultSettings fault;
    int maximumPolls;
};

class RemoteConfigPollLoopTest : public testing::TestWithParam<LoopCase>
{
};

// Over 1.5 s, a 200 ms hold allows about 8 polls and a 0.3 s retry about 5.
TEST_P(RemoteConfigPollLoopTest, PollsAtTheHoldOrRetryPaceOnly)
{
    HostedServicesUnderTest hosted(shortHold);
    HostedServicesUnderTest::setUpdateRetrySeconds(0.3);
    hosted.server().setFault("remote-config-updates", GetParam().fault);
    RemoteConfigClient client;
    ListenerCalls calls;
    client.addOnConfigUpdateListener(calls.listener());
    ASSERT_EQ(fetchAndWait(client), RemoteConfigFetchStatus::Success);

    QTest::qWait(1500);

    EXPECT_GE(pollCount(hosted), 3);
    EXPECT_LE(pollCount(hosted), GetParam().maximumPolls);
}

INSTANTIATE_TEST_SUITE_P(Paces, RemoteConfigPollLoopTest,
                         testing::Values(LoopCase{"nothingNew", {}, 10},
                                         LoopCase{"failing", {.status = 500}, 7}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
