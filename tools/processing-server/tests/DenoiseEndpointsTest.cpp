#include "ProcessingServerProcess.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

using nlohmann::json;
using TarnwickTest::ProcessingServerProcess;

class DenoiseEndpoints : public testing::Test
{
protected:
    void SetUp() override
    {
        m_server.start();
        m_http = std::make_unique<httplib::Client>("127.0.0.1", m_server.port());
        const auto login = client().Post(
            "/accounts/v1/login/guest/",
            {{"App-End-Secret", ProcessingServerProcess::clientSecret().toStdString()}}, "",
            "text/plain");
        ASSERT_TRUE(login);
        m_headers = {
            {"Authorization", "Token " + json::parse(login->body).at("key").get<std::string>()}};
    }

    static httplib::MultipartFormDataItems form()
    {
        return {{"input_audio", std::string(64, 'x'), "converted_audio.mp3", "audio/mp3"},
                {"platform", "2", "", ""},
                {"is_recorded", "false", "", ""},
                {"original_file_format", "mp3", "", ""},
                {"original_file_size", "0.0", "", ""},
                {"original_file_name", "converted_audio.mp3", "", ""}};
    }

    httplib::Client &client() { return *m_http; }

    ProcessingServerProcess m_server;
    std::unique_ptr<httplib::Client> m_http;
    httplib::Headers m_headers;
};

} // namespace

TEST_F(DenoiseEndpoints, TheUploadNamesTheWrongMissingOrExtraPart)
{
    struct Row
    {
        const char *name;
        std::function<void(httplib::MultipartFormDataItems &)> change;
        std::string message;
    };
    const std::vector<Row> rows = {
        {"a missing part", [](auto &items) { items.pop_back(); }, "original_file_name is missing"},
        {"an extra part",
         [](auto &items) {
             items.push_back({"bundle_id", "org.x", "", ""});
         },
         "bundle_id is not expected"},
        {"a wrong value", [](auto &items) { items[1].content = "1"; }, "platform is wrong"},
        {"a file of another type",
         [](auto &items) { items[0].content_type = "application/octet-stream"; },
         "input_audio is wrong"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto items = form();
        row.change(items);
        const auto reply = client().Post("/denoiser/v1/noise-reductions/upload/", m_headers, items);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 400);
        EXPECT_EQ(json::parse(reply->body).value("message", ""), row.message);
    }
    const auto unsigned_ = client().Post("/denoiser/v1/noise-reductions/upload/", form());
    ASSERT_TRUE(unsigned_);
    EXPECT_EQ(unsigned_->status, 401);
}

TEST_F(DenoiseEndpoints, AJobRunsAsScriptedThenServesItsAudio)
{
    const auto control = [this](const json &body) {
        const auto reply = client().Post("/__control/denoise", body.dump(), "application/json");
        EXPECT_TRUE(reply && reply->status == 200);
    };
    control({{"running", 2}, {"progress", 40}});
    const auto created = client().Post("/denoiser/v1/noise-reductions/upload/", m_headers, form());
    ASSERT_TRUE(created);
    ASSERT_EQ(created->status, 201) << created->body;
    const json record = json::parse(created->body).at("noise_reduction_infos").at(0);
    const std::string status =
        "/denoiser/v1/noise-reductions/" + std::to_string(record.at("id").get<int>()) + "/";
    for (int answer = 0; answer < 2; ++answer) {
        const auto running = client().Get(status, m_headers);
        ASSERT_TRUE(running);
        EXPECT_EQ(json::parse(running->body).at("conversion_status"), 1);
        EXPECT_EQ(json::parse(running->body).at("progress_percentage"), 40);
    }
    // The bytes are no audio: ffmpeg cannot denoise them and the job fails.
    json last;
    for (int tries = 0; tries < 50; ++tries) {
        last = json::parse(client().Get(status, m_headers)->body);
        if (last.at("conversion_status") != 1) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(last.at("conversion_status"), 5);

    // The empty switch keeps the status and drops the body.
    ProcessingServerProcess::FaultSettings empty;
    empty.empty = true;
    empty.times = 1;
    m_server.setFault("denoise-status", empty);
    const auto bare = client().Get(status, m_headers);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->status, 200);
    EXPECT_TRUE(bare->body.empty());
    empty.status = 503;
    m_server.setFault("denoise-upload", empty);
    const auto refused = client().Post("/denoiser/v1/noise-reductions/upload/", m_headers, form());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 503);
    EXPECT_TRUE(refused->body.empty());
}
