#include "AnalyticsManager.h"
#include "FeedbackManager.h"
#include "FeedbackTestEnvironment.h"
#include "HttpSink.h"
#include "ServerSettings.h"
#include "StdoutCapture.h"
#include "StorageKeys.h"
#include "UserDefaultsManager.h"

#include <QJsonDocument>
#include <QSettings>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace {

using namespace QuillfernKit;
using TarnwickTest::FeedbackTestEnvironment;
using TarnwickTest::HttpSink;
using TarnwickTest::StdoutCapture;
using Event = ServerAnalyticsEvent;

QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

int linesStartingWith(const QStringList &lines, const QString &prefix)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const QString &l) { return l.startsWith(prefix); }));
}

class ServerReportingTest : public FeedbackTestEnvironment
{
protected:
    void expectTokenHeaders(const QJsonObject &request) const
    {
        const QJsonObject headers = request.value("headers").toObject();
        EXPECT_EQ(headers.value("authorization").toString(), "Token " + token);
        // (The journal leaves out empty headers; the raw requests below show "Cookie".)
        EXPECT_EQ(headers.value("content-type").toString(), "application/json");
    }
};

struct UsageCase
{
    const char *name;
    QList<Event> events;
    bool separation;
    const char *body;
};

void PrintTo(const UsageCase &c, std::ostream *out)
{
    *out << c.name;
}

class UsageRecordTest : public ServerReportingTest, public testing::WithParamInterface<UsageCase>
{
};

TEST_P(UsageRecordTest, SendsExactlyTheRecordOfItsEvents)
{
    const UsageCase &c = GetParam();
    AnalyticsManager manager;
    std::optional<bool> sent;
    if (c.separation) {
        manager.sendSeparationAnalytics(c.events.first(), 77, into(&sent));
    } else {
        manager.sendAnalytics(c.events, 77, into(&sent));
    }
    ASSERT_TRUE(waitFor(sent));
    EXPECT_TRUE(*sent);
    const QString endpoint = c.separation ? "separation-analytics" : "denoise-analytics";
    const QJsonObject request = onlyRequestTo(endpoint);
    EXPECT_EQ(request.value("method").toString(), "POST");
    EXPECT_EQ(request.value("path").toString(),
              c.separation ? "/separator/v1/tarnwicks/77/analytics/"
                           : "/denoiser/v1/noise-reductions/77/analytics/");
    EXPECT_EQ(request.value("status").toInt(), 201);
    expectTokenHeaders(request);
    EXPECT_EQ(bodyOf(request), json(c.body));
}

INSTANTIATE_TEST_SUITE_P(
    Records, UsageRecordTest,
    testing::Values(
        UsageCase{"LastEventWins",
                  {Event::isPlayedAfterDenoise(true), Event::isPlayedAfterDenoise(false)},
                  false,
                  R"({"is_played_after_denoise":false})"},
        UsageCase{"TwoKeys",
                  {Event::downloadedFormat("mp3"), Event::isDownloadedAfterDenoise(true)},
                  false,
                  R"({"downloaded_format":"mp3","is_downloaded_after_denoise":true})"},
        UsageCase{"NoEvents", {}, false, "{}"},
        UsageCase{"EveryKind",
                  {Event::isPlayedAfterDenoise(true), Event::isPlayedAfterSeparation(false),
                   Event::isDownloadedAfterDenoise(false), Event::isDownloadedAfterSeparation(true),
                   Event::downloadedFormat("wav")},
                  false,
                  R"({"is_played_after_denoise":true,"is_played_after_separation":false,
                      "is_downloaded_after_denoise":false,"is_downloaded_after_separation":true,
                      "downloaded_format":"wav"})"},
        UsageCase{"Separation",
                  {Event::isPlayedAfterSeparation(true)},
                  true,
                  R"({"is_played_after_separation":true})"}),
    [](const auto &info) { return std::string(info.param.name); });

struct FeedbackCase
{
    const char *name;
    QList<int> choices;
    int rating;
    std::optional<QString> comment;
    const char *body;
};

void PrintTo(const FeedbackCase &c, std::ostream *out)
{
    *out << c.name;
}

class FeedbackRecordTest : public ServerReportingTest,
                           public testing::WithParamInterface<FeedbackCase>
{
};

TEST_P(FeedbackRecordTest, PostsTheFeedbackToTheNoiseReductionPath)
{
    const FeedbackCase &c = GetParam();
    FeedbackManager manager;
    std::optional<bool> sent;
    manager.sendFeedbackToServer(77, c.choices, c.rating, c.comment, into(&sent));
    ASSERT_TRUE(waitFor(sent));
    EXPECT_TRUE(*sent);
    const QJsonObject request = onlyRequestTo("feedback");
    EXPECT_EQ(request.value("path").toString(), "/denoiser/v1/noise-reductions/77/feedback/");
    EXPECT_EQ(request.value("status").toInt(), 201);
    expectTokenHeaders(request);
    EXPECT_EQ(bodyOf(request), json(c.body));
}

INSTANTIATE_TEST_SUITE_P(
    Records, FeedbackRecordTest,
    testing::Values(
        FeedbackCase{"NothingTickedEmptyComment",
                     {},
                     4,
                     QString(""),
                     R"({"feedback_choices":[],"rating":4,"comment":""})"},
        FeedbackCase{
            "NoComment", {1, 3}, 2, std::nullopt, R"({"feedback_choices":[1,3],"rating":2})"},
        FeedbackCase{"CommentWithMarkup",
                     {3},
                     5,
                     QString("<b>x</b> \"quoted\"\n"),
                     R"({"feedback_choices":[3],"rating":5,"comment":"<b>x</b> \"quoted\"\n"})"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ServerReportingTest, NothingIsSentWithoutAJobIdOrAToken)
{
    AnalyticsManager analytics;
    FeedbackManager feedback;
    std::optional<bool> noIdUsage, noIdFeedback, noTokenUsage, noTokenFeedback;
    analytics.sendAnalytics({Event::isPlayedAfterDenoise(true)}, std::nullopt, into(&noIdUsage));
    feedback.sendFeedbackToServer(std::nullopt, {1}, 3, QString("x"), into(&noIdFeedback));
    UserDefaultsManager::removeAuthorizationToken();
    analytics.sendAnalytics(Event::isPlayedAfterDenoise(true), 5, into(&noTokenUsage));
    feedback.sendFeedbackToServer(5, {1}, 3, QString("x"), into(&noTokenFeedback));
    for (const auto *outcome : {&noIdUsage, &noIdFeedback, &noTokenUsage, &noTokenFeedback}) {
        ASSERT_TRUE(waitFor(*outcome));
        EXPECT_FALSE(**outcome);
    }
    settle();
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ServerReportingTest, AFailedSendLogsOneLineAndTheNextOneIsSent)
{
    server.setFault("denoise-analytics", {500, false, 0, false, 1});
    server.setFault("feedback", {500, false, 0, false, 1});
    AnalyticsManager analytics;
    FeedbackManager feedback;
    // Each capture is read once, when its step has ended.
    const auto printedWhile = [](const std::function<void()> &step) {
        StdoutCapture capture;
        step();
        return capture.lines();
    };
    std::optional<bool> usageFailed, feedbackFailed, usageSent, feedbackSent;
    const QStringList usageFailure = printedWhile([&] {
        analytics.sendAnalytics(Event::isPlayedAfterDenoise(true), 9, into(&usageFailed));
        ASSERT_TRUE(waitFor(usageFailed));
    });
    EXPECT_FALSE(*usageFailed);
    EXPECT_EQ(usageFailure,
              QStringList{"NetworkClient Error: Response status code was unacceptable: 500."});
    const QStringList feedbackFailure = printedWhile([&] {
        feedback.sendFeedbackToServer(9, {}, 1, QString(), into(&feedbackFailed));
        ASSERT_TRUE(waitFor(feedbackFailed));
    });
    EXPECT_FALSE(*feedbackFailed);
    EXPECT_EQ(linesStartingWith(feedbackFailure, "NetworkClient Error: "), 1);
    EXPECT_EQ(linesStartingWith(feedbackFailure, "TEST_DEV : Feedback sent to server :failed"), 1);

    const QStringList success = printedWhile([&] {
        analytics.sendAnalytics(Event::isPlayedAfterDenoise(true), 9, into(&usageSent));
        feedback.sendFeedbackToServer(9, {}, 1, QString(), into(&feedbackSent));
        ASSERT_TRUE(waitFor(usageSent) && waitFor(feedbackSent));
    });
    EXPECT_TRUE(*usageSent);
    EXPECT_TRUE(*feedbackSent);
    EXPECT_EQ(linesStartingWith(success, "NetworkClient Error: "), 0);
    EXPECT_EQ(success.count("Sent analytics successfully"), 1);
    EXPECT_EQ(success.count("TEST_DEV : Feedback sent to server :success"), 1);
    EXPECT_EQ(server.requestsTo("denoise-analytics").size(), 2);
    EXPECT_EQ(server.requestsTo("feedback").size(), 2);
    for (const QString &line : usageFailure + feedbackFailure + success) {
        EXPECT_FALSE(line.contains(token)) << line.toStdString();
    }
}

struct ReplyCase
{
    const char *name;
    int status;
    QByteArray body;
    bool succeeds;
};

void PrintTo(const ReplyCase &c, std::ostream *out)
{
    *out << c.name;
}

class FeedbackReplyTest : public ServerReportingTest, public testing::WithParamInterface<ReplyCase>
{
};

// Any well-formed JSON with a success status counts; anything else fails.
TEST_P(FeedbackReplyTest, OnlyAWellFormedReplySucceeds)
{
    HttpSink sink(HttpSink::Keep::Everything);
    sink.setReply(GetParam().status, GetParam().body);
    qputenv(ServerSettings::baseURLVariable,
            QByteArray("http://127.0.0.1:") + QByteArray::number(sink.port()));
    FeedbackManager feedback;
    AnalyticsManager analytics;
    std::optional<bool> feedbackOutcome, usageOutcome;
    feedback.sendFeedbackToServer(3, {2}, 4, QString("c"), into(&feedbackOutcome));
    ASSERT_TRUE(waitFor(feedbackOutcome));
    EXPECT_EQ(*feedbackOutcome, GetParam().succeeds);
    analytics.sendAnalytics(QList<Event>{}, 3, into(&usageOutcome));
    ASSERT_TRUE(waitFor(usageOutcome));
    EXPECT_EQ(*usageOutcome, GetParam().succeeds);
    ASSERT_EQ(sink.heads().size(), 2);
    for (const QByteArray &head : sink.heads()) {
        EXPECT_TRUE(head.contains("\r\nAuthorization: Token " + token.toUtf8() + "\r\n"));
        EXPECT_TRUE(head.contains("\r\nCookie: \r\n"));
        EXPECT_TRUE(head.contains("\r\nContent-Type: application/json\r\n"));
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, FeedbackReplyTest,
                         testing::Values(ReplyCase{"CreatedEmptyObject", 201, "{}", true},
                                         ReplyCase{"OkWithMessage", 200, R"({"message":"ok"})",
                                                   true},
                                         ReplyCase{"CreatedNoBody", 201, "", false},
                                         ReplyCase{"CreatedNotJson", 201, "saved", false},
                                         ReplyCase{"ServerError", 500, "{}", false}),
                         [](const auto &info) { return std::string(info.param.name); });

enum class Source { Server, Cache, OldCache, CorruptCache, ServerDown };

struct OptionCase
{
    const char *name;
    Source source;
    QList<FeedbackOptionModel> expected;
};

void PrintTo(const OptionCase &c, std::ostream *out)
{
    *out << c.name;
}

class OptionSourceTest : public ServerReportingTest, public testing::WithParamInterface<OptionCase>
{
};

TEST_P(OptionSourceTest, TheOptionsComeFromTheNewestGoodSource)
{
    QSettings &settings = UserDefaultsManager::userDefaults();
    settings.setValue(StorageKeys::feedbackOptionsList,
                      QByteArray(R"([{"id":7,"name":"Echo"},{"id":8,"name":"Clicks"}])"));
    FeedbackManager manager;
    std::optional<bool> fetched;
    switch (GetParam().source) {
    case Source::Server:
        setFeedbackChoices(QJsonArray{QJsonObject{{"id", 11}, {"name", "Hiss"}},
                                      QJsonObject{{"id", 12}, {"name", "<b>x</b>"}}});
        manager.fetchOptionList(into(&fetched));
        ASSERT_TRUE(waitFor(fetched));
        EXPECT_TRUE(*fetched);
        EXPECT_TRUE(onlyRequestTo("feedback-choices")
                        .value("headers")
                        .toObject()
                        .value("authorization")
                        .isUndefined());
        break;
    case Source::ServerDown:
        server.setFault("feedback-choices", {503, false, 0, false, 1});
        manager.fetchOptionList(into(&fetched));
        ASSERT_TRUE(waitFor(fetched));
        EXPECT_FALSE(*fetched);
        break;
    case Source::Cache:
        break;
    case Source::OldCache:
        settings.setValue(StorageKeys::feedbackOptionsList,
                          QByteArray(R"([{"id":7,"name":"Echo","isSelected":true}])"));
        break;
    case Source::CorruptCache:
        settings.setValue(StorageKeys::feedbackOptionsList, QByteArray(R"([{"id":7}, 3])"));
        break;
    }
    EXPECT_EQ(manager.getFeedbackOptionsList(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, OptionSourceTest,
    testing::Values(
        OptionCase{"Server", Source::Server, {{11, "Hiss", false}, {12, "<b>x</b>", false}}},
        OptionCase{"Cache", Source::Cache, {{7, "Echo", false}, {8, "Clicks", false}}},
        OptionCase{"ServerDownKeepsTheCache",
                   Source::ServerDown,
                   {{7, "Echo", false}, {8, "Clicks", false}}},
        OptionCase{"OldCacheUnticked", Source::OldCache, {{7, "Echo", false}}},
        OptionCase{"CorruptCache", Source::CorruptCache, FeedbackOptionModel::defaultOptions()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ServerReportingTest, AnUnbuildableAddressCompletesTheFetchWithFalse)
{
    qputenv(ServerSettings::baseURLVariable, "not an address");
    FeedbackManager manager;
    std::optional<bool> fetched;
    manager.fetchOptionList(into(&fetched));
    ASSERT_TRUE(waitFor(fetched));
    EXPECT_FALSE(*fetched);
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
