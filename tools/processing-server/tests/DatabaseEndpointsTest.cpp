#include "ProcessingServerProcess.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;
using TarnwickTest::ProcessingServerProcess;

const std::string recordPath = "/rtdb/iOS_release/feedback/1_4_2(37)/09-05-2026/"
                               "0F6B7C1E-2D3A-4B5C-8D9E-0A1B2C3D4E5F/09%3A41%3A05.json";

json databaseOf(const ProcessingServerProcess &server)
{
    return json::parse(QJsonDocument(server.database()).toJson().toStdString());
}

TEST(DatabaseEndpointsTest, APutReplacesTheValueAtItsNode)
{
    ProcessingServerProcess server;
    server.start();
    httplib::Client client("127.0.0.1", server.port());

    const auto first =
        client.Put(recordPath, R"({"Rating":"3","Message":"Too quiet"})", "application/json");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200);
    const auto second =
        client.Put(recordPath, R"({"Message":"Echo","Rating":"2"})", "application/json");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->status, 200);

    const json expected = {
        {"iOS_release",
         {{"feedback",
           {{"1_4_2(37)",
             {{"09-05-2026",
               {{"0F6B7C1E-2D3A-4B5C-8D9E-0A1B2C3D4E5F",
                 {{"09:41:05", {{"Rating", "2"}, {"Message", "Echo"}}}}}}}}}}}}}};
    EXPECT_EQ(databaseOf(server), expected);
    EXPECT_EQ(server.requestsTo("database").size(), 2);

    ASSERT_TRUE(client.Delete("/__control/database"));
    EXPECT_EQ(databaseOf(server), json::object());
}

TEST(DatabaseEndpointsTest, TakesOnlyFeedbackRecordsUnderTheirKind)
{
    struct Case
    {
        std::string path;
        std::string body;
        int status;
    };
    const std::string record = R"({"Rating":"0","Message":"x"})";
    const Case cases[] = {
        {"/rtdb/iOS_release/feature_request/v/d/u/t.json", record, 200},
        {"/rtdb/iOS_release/bug_report/v/d/u/t.json", record, 200},
        {"/rtdb/iOS_release/other/v/d/u/t.json", record, 400},
        {"/rtdb/elsewhere/feedback/v/d/u/t.json", record, 400},
        {"/rtdb/iOS_release/feedback/v/d/u.json", record, 400},
        {"/rtdb/iOS_release/feedback/v/d/u/t/extra.json", record, 400},
        {"/rtdb/iOS_release/feedback/v/%2E%2E/u/t.json", record, 400},
        {"/rtdb/iOS_release/feedback/v//u/t.json", record, 400},
        {"/rtdb/iOS_release/feedback/v/d/u/t.json", R"({"Rating":3,"Message":"x"})", 400},
        {"/rtdb/iOS_release/feedback/v/d/u/t.json", R"({"Rating":"3"})", 400},
        {"/rtdb/iOS_release/feedback/v/d/u/t.json", R"({"Rating":"3","Message":"x","Key":"k"})",
         400},
        {"/rtdb/iOS_release/feedback/v/d/u/t.json", "not json", 400},
        {"/rtdb/iOS_release/feedback/v/d/u/t.json",
         R"({"Rating":"3","Message":")" + std::string(64 * 1024, 'a') + R"("})", 413},
    };
    ProcessingServerProcess server;
    server.start();
    httplib::Client client("127.0.0.1", server.port());
    for (const Case &c : cases) {
        const auto reply = client.Put(c.path, c.body, "application/json");
        ASSERT_TRUE(reply) << c.path;
        EXPECT_EQ(reply->status, c.status) << c.path << " " << c.body.substr(0, 60);
    }
    const json database = databaseOf(server);
    EXPECT_EQ(database["iOS_release"].size(), 2) << database.dump();
    EXPECT_TRUE(database["iOS_release"].contains("feature_request"));
    EXPECT_TRUE(database["iOS_release"].contains("bug_report"));
}

} // namespace
