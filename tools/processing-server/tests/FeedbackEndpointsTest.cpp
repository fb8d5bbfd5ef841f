#include "ProcessingServerProcess.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using nlohmann::json;
using TarnwickTest::ProcessingServerProcess;

std::string guestToken(httplib::Client &client)
{
    const httplib::Headers headers{
        {"App-End-Secret", ProcessingServerProcess::clientSecret().toStdString()}};
    const auto reply = client.Post("/accounts/v1/login/guest/", headers, "", "application/json");
    EXPECT_TRUE(reply && reply->status == 200);
    return reply ? json::parse(reply->body).value("key", "") : "";
}

struct PostCase
{
    const char *name;
    std::string path;
    bool withToken;
    std::string body;
    int status;
    // The answer's body when the status is a success.
    json answer;
};

void PrintTo(const PostCase &c, std::ostream *out)
{
    *out << c.name;
}

class FeedbackEndpointsTest : public testing::TestWithParam<PostCase>
{
};

TEST_P(FeedbackEndpointsTest, ChecksTheTokenAndTheBody)
{
    ProcessingServerProcess server;
    server.start();
    httplib::Client client("127.0.0.1", server.port());
    httplib::Headers headers;
    if (GetParam().withToken) {
        headers.emplace("Authorization", "Token " + guestToken(client));
    }
    const auto reply = client.Post(GetParam().path, headers, GetParam().body, "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, GetParam().status) << reply->body;
    if (reply->status / 100 == 2) {
        EXPECT_EQ(json::parse(reply->body), GetParam().answer);
    }
}

const std::string feedback = "/denoiser/v1/noise-reductions/77/feedback/";
const std::string usage = "/denoiser/v1/noise-reductions/77/analytics/";
const std::string separationUsage = "/separator/v1/tarnwicks/77/analytics/";
const json saved = {{"message", "Analytics saved."}};

INSTANTIATE_TEST_SUITE_P(
    Requests, FeedbackEndpointsTest,
    testing::Values(
        PostCase{"Feedback", feedback, true,
                 R"({"feedback_choices":[3],"rating":4,"comment":"Echo"})", 201, json::object()},
        PostCase{"FeedbackWithoutComment", feedback, true, R"({"feedback_choices":[],"rating":0})",
                 201, json::object()},
        PostCase{"FeedbackWithoutToken",
                 feedback,
                 false,
                 R"({"feedback_choices":[],"rating":0})",
                 401,
                 {}},
        PostCase{"FeedbackRatingTooHigh",
                 feedback,
                 true,
                 R"({"feedback_choices":[],"rating":6})",
                 400,
                 {}},
        PostCase{"FeedbackChoiceNotANumber",
                 feedback,
                 true,
                 R"({"feedback_choices":["3"],"rating":1})",
                 400,
                 {}},
        PostCase{"FeedbackExtraMember",
                 feedback,
                 true,
                 R"({"feedback_choices":[],"rating":1,"isSelected":true})",
                 400,
                 {}},
        PostCase{"FeedbackNotJson", feedback, true, "rating=1", 400, {}},
        PostCase{"Usage", usage, true, R"({"is_played_after_denoise":true})", 201, saved},
        PostCase{"UsageEmpty", usage, true, "{}", 201, saved},
        PostCase{"UsageFormat", separationUsage, true,
                 R"({"downloaded_format":"mp3","is_downloaded_after_separation":false})", 201,
                 saved},
        PostCase{"UsageWithoutToken", usage, false, "{}", 401, {}},
        PostCase{"UsageNeverSentMember", usage, true, R"({"loading_time":3})", 400, {}},
        PostCase{"UsageWrongType",
                 separationUsage,
                 true,
                 R"({"is_played_after_separation":1})",
                 400,
                 {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FeedbackChoicesTest, ServesTheListTheControlEndpointSet)
{
    ProcessingServerProcess server;
    server.start();
    httplib::Client client("127.0.0.1", server.port());
    const std::string path = "/denoiser/v1/noise-reductions/feedback-choices/";
    const auto builtIn = client.Get(path);
    ASSERT_TRUE(builtIn);
    EXPECT_EQ(json::parse(builtIn->body), json::parse(R"([{"id":1,"name":"Audio is still noisy"},
                              {"id":2,"name":"Some portions got cut"},
                              {"id":3,"name":"Volume is low"}])"));

    const std::string choices = R"([{"id":11,"name":"Hiss"}])";
    const auto refused =
        client.Put("/__control/feedback-choices", R"([{"id":"x"}])", "application/json");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400);
    const auto set = client.Put("/__control/feedback-choices", choices, "application/json");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->status, 200);
    const auto served = client.Get(path);
    ASSERT_TRUE(served);
    EXPECT_EQ(json::parse(served->body), json::parse(choices));
    EXPECT_EQ(server.requestsTo("feedback-choices").size(), 2);
}

} // namespace
