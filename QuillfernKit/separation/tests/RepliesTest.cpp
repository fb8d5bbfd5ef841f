#include "QuillfernResponseModel.h"
#include "TarnwickInfoModel.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace QuillfernKit;

namespace {

const char *mlModel =
    R"("ml_model": {"id": 2, "title": "T", "short_description": "S", "is_beta": false})";

std::string info(const std::string &members)
{
    return R"({"id": 9, "is_downloadable": true, "expire_in": 3600, "progress_percentage": 40,
               "conversion_status": 1, "in_queue": 0, )" +
           members + "}";
}

std::string fullInfo(const std::string &extra = {})
{
    return info(std::string(mlModel) + R"(, "created_at": "2024-01-01")" + extra);
}

QJsonValue parse(const std::string &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

} // namespace

TEST(SeparationReplies, StatusRecordDecodesStrictly)
{
    struct Row
    {
        std::string body;
        bool decodes;
    };
    const std::vector<Row> rows = {
        {fullInfo(), true},
        {fullInfo(R"(, "output_vocal_audio": null, "user_feedback": null)"), true},
        {fullInfo(R"(, "something_new": [1, 2])"), true},
        {info(mlModel), false},                            // no created_at
        {info(R"("created_at": "2024")"), false},          // no ml_model
        {fullInfo(R"(, "output_vocal_audio": 5)"), false}, // optional of another type
        {info(std::string(mlModel) + R"(, "created_at": null)"), false},
        {R"({"id": 9, "is_downloadable": 1, "expire_in": 3600, "progress_percentage": 40,
             "conversion_status": 1, "in_queue": 0, "created_at": "x", )" +
             std::string(mlModel) + "}",
         false},                         // boolean sent as number
        {"[" + fullInfo() + "]", false}, // a list, not a record
        {info(R"("ml_model": {"id": 2, "title": "T", "is_beta": false}, "created_at": "x")"),
         false}, // model lacks a member
        // Numbers are not told apart by their notation: 3.0 is the integer 3.
        {R"({"id": 9, "is_downloadable": true, "expire_in": 3600, "progress_percentage": 40,
             "conversion_status": 3.0, "in_queue": 0, "created_at": "x", )" +
             std::string(mlModel) + "}",
         true},
        {R"({"id": 9, "is_downloadable": true, "expire_in": 3600, "progress_percentage": 40.5,
             "conversion_status": 3, "in_queue": 0, "created_at": "x", )" +
             std::string(mlModel) + "}",
         false},
    };
    for (const Row &row : rows) {
        QString error;
        const auto model = TarnwickInfoModel::fromJson(parse(row.body), &error);
        EXPECT_EQ(model.has_value(), row.decodes) << row.body << " " << error.toStdString();
        EXPECT_EQ(error.isEmpty(), row.decodes) << row.body;
    }
    const auto model = TarnwickInfoModel::fromJson(
        parse(fullInfo(R"(, "output_vocal_audio": "https://h/v.mp3")")));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->id, 9);
    EXPECT_EQ(model->progress_percentage, 40);
    EXPECT_EQ(model->output_vocal_audio, QStringLiteral("https://h/v.mp3"));
    EXPECT_FALSE(model->output_instrument_audio);
    EXPECT_EQ(model->ml_model.title, QStringLiteral("T"));
}

TEST(SeparationReplies, UploadReplyDecodesItsList)
{
    const std::string head =
        R"({"id": 1, "input_audio": "a", "original_file_name": "converted_audio.mp3", )";
    struct Row
    {
        std::string body;
        bool decodes;
        int infos;
    };
    const std::vector<Row> rows = {
        {head + R"("duration": "12.0", "tarnwick_infos": [)" + fullInfo() + "]}", true, 1},
        {head + R"("duration": "12.0", "access_token": null, "tarnwick_infos": []})", true, 0},
        {head + R"("duration": 12, "tarnwick_infos": []})", false, 0},
        {head + R"("duration": "1", "tarnwick_infos": [)" + fullInfo() + ", " + info("") + "]}",
         false, 0},
        {head + R"("duration": "1", "tarnwick_infos": {}})", false, 0},
        {head + R"("duration": "1"})", false, 0},
    };
    for (const Row &row : rows) {
        QString error;
        const auto model = QuillfernResponseModel::fromJson(parse(row.body), &error);
        ASSERT_EQ(model.has_value(), row.decodes) << row.body << " " << error.toStdString();
        if (model) {
            EXPECT_EQ(model->tarnwick_infos.size(), row.infos);
        }
    }
}
