#include "SeparationStandIn.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <QUrl>

using SeparationTest::SeparationStandIn;

namespace {

httplib::MultipartFormDataItems fullForm()
{
    return {{"input_audio", std::string(2048, 'x'), "converted_audio.mp3", "audio/mp3"},
            {"platform", "2", "", ""},
            {"is_recorded", "false", "", ""},
            {"original_file_format", "mp3", "", ""},
            {"original_file_size", "0.0", "", ""},
            {"original_file_name", "converted_audio.mp3", "", ""},
            {"bundle_id", "", "", ""}};
}

} // namespace

TEST(SeparationStandInServer, UploadChecksTokenAndEveryPart)
{
    SeparationStandIn server;
    httplib::Client client("127.0.0.1", QUrl(server.baseUrl()).port());
    const httplib::Headers token = {{"Authorization", "Token " + server.token().toStdString()}};
    const std::string path = "/separator/v1/tarnwicks/upload/";

    const auto accepted = client.Post(path, token, fullForm());
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->status, 201);
    EXPECT_NE(accepted->body.find("\"tarnwick_infos\":[{"), std::string::npos);

    const auto anonymous = client.Post(path, fullForm());
    ASSERT_TRUE(anonymous);
    EXPECT_EQ(anonymous->status, 401);

    struct Row
    {
        std::size_t part;
        std::string content;
        std::string contentType;
        const char *message;
    };
    const std::vector<Row> rows = {
        {1, "3", "", "platform is missing or wrong"},
        {2, "true", "", "is_recorded is missing or wrong"},
        {4, "12.0", "", "original_file_size is missing or wrong"},
        {5, "other.mp3", "", "original_file_name is missing or wrong"},
        {0, std::string(2048, 'x'), "audio/wav", "input_audio is not audio/mp3"},
    };
    for (const Row &row : rows) {
        auto form = fullForm();
        form[row.part].content = row.content;
        if (!row.contentType.empty()) {
            form[row.part].content_type = row.contentType;
        }
        const auto refused = client.Post(path, token, form);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400);
        EXPECT_EQ(refused->body, std::string(R"({"message":")") + row.message + "\"}");
    }
    auto withoutBundle = fullForm();
    withoutBundle.pop_back();
    const auto refused = client.Post(path, token, withoutBundle);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->body, R"({"message":"bundle_id is missing"})");
    EXPECT_EQ(server.requestCount("separation-upload"), 8);
}
