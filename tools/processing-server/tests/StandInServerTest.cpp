#include "Fault.h"
#include "ProcessingServerProcess.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <QNetworkInterface>

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;
using TarnwickTest::ProcessingServerProcess;

httplib::Headers secretHeader()
{
    return {{"App-End-Secret", ProcessingServerProcess::clientSecret().toStdString()}};
}

std::string guestToken(httplib::Client &client)
{
    const auto reply = client.Post("/accounts/v1/login/guest/", secretHeader(), "", "text/plain");
    EXPECT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    return json::parse(reply->body).at("key").get<std::string>();
}

httplib::Headers tokenHeader(const std::string &token)
{
    return {{"Authorization", "Token " + token}};
}

TEST(FaultTest, ParsesSwitchesAndRefusesUnknownOnes)
{
    struct Case
    {
        std::string text;
        bool valid;
        int status, delay, times;
        bool malformed, drop;
    };
    const Case cases[] = {
        {"status=500", true, 500, 0, -1, false, false},
        {"status=503,times=2", true, 503, 0, 2, false, false},
        {"malformed", true, 0, 0, -1, true, false},
        {"delay=250,drop", true, 0, 250, -1, false, true},
        {"status=99", false, 0, 0, 0, false, false},
        {"times=0", false, 0, 0, 0, false, false},
        {"explode", false, 0, 0, 0, false, false},
        {"delay=-1", false, 0, 0, 0, false, false},
    };
    for (const Case &c : cases) {
        std::string error;
        const auto fault = ProcessingServer::Fault::parse(c.text, &error);
        ASSERT_EQ(fault.has_value(), c.valid) << c.text;
        if (fault) {
            EXPECT_EQ(fault->status, c.status) << c.text;
            EXPECT_EQ(fault->delayMs, c.delay) << c.text;
            EXPECT_EQ(fault->times, c.times) << c.text;
            EXPECT_EQ(fault->malformed, c.malformed) << c.text;
            EXPECT_EQ(fault->drop, c.drop) << c.text;
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
}

class StandInServerTest : public testing::Test
{
protected:
    void SetUp() override { server.start(); }

    ProcessingServerProcess server;
    httplib::Client connect() { return httplib::Client("127.0.0.1", server.port()); }
};

TEST_F(StandInServerTest, GuestLoginNeedsTheClientSecret)
{
    auto http = connect();
    const auto refused = http.Post("/accounts/v1/login/guest/", "", "text/plain");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 403);
    const std::string token = guestToken(http);
    EXPECT_EQ(token.size(), 40u);
    EXPECT_NE(token, guestToken(http));
}

TEST_F(StandInServerTest, ProfileAndDeletionNeedAValidToken)
{
    auto http = connect();
    EXPECT_EQ(http.Get("/accounts/v2/user/profile/")->status, 401);
    EXPECT_EQ(http.Get("/accounts/v2/user/profile/", tokenHeader("nope"))->status, 401);
    const std::string token = guestToken(http);
    const auto profile = http.Get("/accounts/v2/user/profile/", tokenHeader(token));
    ASSERT_EQ(profile->status, 200);
    const json body = json::parse(profile->body);
    EXPECT_TRUE(body.at("id").is_number_integer());
    EXPECT_TRUE(body.at("email").is_null());

    const json unconfirmed = {{"confirmation_msg", "yes"}, {"bundle_id", ""}};
    EXPECT_EQ(http.Post("/accounts/v1/delete/", tokenHeader(token), unconfirmed.dump(),
                        "application/json")
                  ->status,
              400);
    const json confirmed = {{"confirmation_msg", "delete permanently"}, {"bundle_id", "b"}};
    EXPECT_EQ(
        http.Post("/accounts/v1/delete/", tokenHeader(token), confirmed.dump(), "application/json")
            ->status,
        200);
    EXPECT_EQ(http.Get("/accounts/v2/user/profile/", tokenHeader(token))->status, 401);
}

TEST_F(StandInServerTest, ProviderLoginReadsTheIdTokenClaims)
{
    auto http = connect();
    const std::string guest = guestToken(http);
    // {"sub":"u1","email":"ada@example.org","given_name":"Ada"}
    const std::string idToken =
        "eyJhbGciOiJub25lIn0.eyJzdWIiOiJ1MSIsImVtYWlsIjoiYWRhQGV4YW1wbGUub3JnIiwiZ2l2ZW5fbmFtZSI6"
        "IkFkYSJ9.";
    const json request = {
        {"access_token", "a"}, {"id_token", idToken}, {"guest_auth_token", guest}};
    const auto login = http.Post("/accounts/v1/login/google/", request.dump(), "application/json");
    ASSERT_EQ(login->status, 200);
    const std::string key = json::parse(login->body).at("key").get<std::string>();
    const json profile =
        json::parse(http.Get("/accounts/v2/user/profile/", tokenHeader(key))->body);
    EXPECT_EQ(profile.at("email"), "ada@example.org");
    EXPECT_EQ(profile.at("full_name"), "Ada");
    EXPECT_EQ(http.Get("/accounts/v2/user/profile/", tokenHeader(guest))->status, 200);
    const auto again = http.Post("/accounts/v1/login/google/", request.dump(), "application/json");
    const std::string secondKey = json::parse(again->body).at("key").get<std::string>();
    EXPECT_NE(secondKey, key);
    EXPECT_EQ(
        json::parse(http.Get("/accounts/v2/user/profile/", tokenHeader(secondKey))->body).at("id"),
        profile.at("id"));
    EXPECT_EQ(http.Post("/accounts/v1/login/apple/", R"({"access_token":""})", "application/json")
                  ->status,
              400);
}

TEST_F(StandInServerTest, FaultsChangeBetweenRequestsAndExpire)
{
    auto http = connect();
    server.setFault("guest-login", {503, false, 0, false, 2});
    EXPECT_EQ(http.Post("/accounts/v1/login/guest/", secretHeader(), "", "text/plain")->status,
              503);
    EXPECT_EQ(http.Post("/accounts/v1/login/guest/", secretHeader(), "", "text/plain")->status,
              503);
    EXPECT_EQ(http.Post("/accounts/v1/login/guest/", secretHeader(), "", "text/plain")->status,
              200);

    server.setFault("guest-login", {0, true, 0, false, 1});
    const auto malformed = http.Post("/accounts/v1/login/guest/", secretHeader(), "", "text/plain");
    EXPECT_EQ(malformed->status, 200);
    EXPECT_FALSE(json::accept(malformed->body));

    server.setFault("profile", {0, false, 0, true, -1});
    EXPECT_FALSE(http.Get("/accounts/v2/user/profile/"));
    server.clearFaults();
    EXPECT_EQ(http.Get("/accounts/v2/user/profile/")->status, 401);
}

TEST(StandInServerStartTest, TheControlEndpointAnswersLoopbackPeersOnly)
{
    QString outside;
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol) {
            outside = address.toString();
        }
    }
    if (outside.isEmpty()) {
        GTEST_SKIP() << "this machine has no address besides loopback";
    }
    ProcessingServerProcess server({"--host", "0.0.0.0"});
    server.start();
    httplib::Client remote(outside.toStdString(), server.port());
    const auto refused = remote.Get("/__control/requests");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 403);
    EXPECT_EQ(remote.Delete("/__control/faults")->status, 403);
    EXPECT_EQ(remote.Post("/__control/separation", "{}", "application/json")->status, 403);
    EXPECT_EQ(remote.Post("/accounts/v1/login/guest/", secretHeader(), "", "text/plain")->status,
              200);
    EXPECT_EQ(server.requestsTo("guest-login").size(), 1);
}

TEST(StandInServerStartTest, FaultsGivenOnTheCommandLineApplyFromTheStart)
{
    ProcessingServerProcess server({"--fault", "guest-login:status=500,times=1"});
    server.start();
    httplib::Client http("127.0.0.1", server.port());
    EXPECT_EQ(http.Post("/accounts/v1/login/guest/", secretHeader(), "", "text/plain")->status,
              500);
    EXPECT_EQ(http.Post("/accounts/v1/login/guest/", secretHeader(), "", "text/plain")->status,
              200);
    const QJsonArray journal = server.requestsTo("guest-login");
    ASSERT_EQ(journal.size(), 2);
    EXPECT_EQ(journal.at(0).toObject().value("method").toString(), "POST");
    // Each entry carries the status it was answered with, the fault's or the endpoint's.
    EXPECT_EQ(journal.at(0).toObject().value("status").toInt(), 500);
    EXPECT_EQ(journal.at(1).toObject().value("status").toInt(), 200);
}

} // namespace
