#include "AudioUploadModel.h"
#include "EmptyParameters.h"
#include "ResponseModel.h"
#include "UploadErrorModel.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using namespace QuillfernKit;

QJsonValue parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

const QByteArray mlModel =
    R"({"id":1,"title":"Clean","short_description":"d","is_beta":false,"extra":1})";

QByteArray info(const QByteArray &members)
{
    return R"({"id":5,"is_downloadable":true,"expire_in":3600,"progress_percentage":40,)"
           R"("conversion_status":2,"in_queue":0,"ml_model":)" +
           mlModel + members + "}";
}

TEST(JobRecordsTest, NoiseReductionInfoDecodingRules)
{
    const struct
    {
        QByteArray json;
        bool decodes;
    } cases[] = {
        {info(R"(,"created_at":"2024-01-01T00:00:00Z","output_audio":null)"), true},
        {info(R"(,"created_at":"x","output_audio":"https://s/o.mp3","user_feedback":"ok")"), true},
        {info(R"(,"created_at":"x","unknown":[1,2])"), true},
        {info(""), false},
        {info(R"(,"created_at":5)"), false},
        {R"({"id":5,"is_downloadable":true,"expire_in":1,"progress_percentage":1,)"
         R"("conversion_status":1,"in_queue":0,"created_at":"x"})",
         false},
        {info(R"(,"created_at":"x","in_queue":"0")"), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(NoiseReductionInfo::fromJson(parse(c.json)).has_value(), c.decodes)
            << c.json.data();
    }
    const auto withNull =
        NoiseReductionInfo::fromJson(parse(info(R"(,"created_at":"t","output_audio":null)")));
    ASSERT_TRUE(withNull);
    EXPECT_FALSE(withNull->output_audio.has_value());
    EXPECT_EQ(withNull->ml_model.title, "Clean");
    EXPECT_FALSE(withNull->ml_model.denoising_time_factor.has_value());
}

TEST(JobRecordsTest, ResponseModelFailsAsAWholeOnOneBadElement)
{
    const QByteArray good = info(R"(,"created_at":"t")");
    const QByteArray noModel = R"({"id":6,"is_downloadable":true,"expire_in":1,)"
                               R"("progress_percentage":1,"conversion_status":1,"in_queue":0,)"
                               R"("created_at":"t"})";
    const auto reply = [](const QByteArray &duration, const QByteArray &infos) {
        return R"({"id":3,"input_audio":"https://s/i.mp3","original_file_name":"a.mp3",)"
               R"("duration":)" +
               duration + R"(,"noise_reduction_infos":[)" + infos + "]}";
    };
    const auto ok = ResponseModel::fromJson(parse(reply(R"("12.5")", good + "," + good)));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->noise_reduction_infos.size(), 2);
    EXPECT_FALSE(ok->access_token.has_value());
    EXPECT_FALSE(ResponseModel::fromJson(parse(reply("12.5", good))));
    QString error;
    EXPECT_FALSE(ResponseModel::fromJson(parse(reply(R"("1")", good + "," + noModel)), &error));
    EXPECT_EQ(error, R"(noise_reduction_infos[1]: missing member "ml_model")");
    EXPECT_TRUE(ResponseModel::fromJson(parse(reply(R"("1")", ""))));
}

TEST(JobRecordsTest, MLModelAndUploadErrorModel)
{
    EXPECT_TRUE(MLModel::fromJson(parse(mlModel)));
    EXPECT_FALSE(MLModel::fromJson(parse(R"({"id":1,"title":"t","short_description":"d"})")));
    EXPECT_FALSE(MLModel::fromJson(parse(
        R"({"id":1,"title":"t","short_description":"d","is_beta":false,"denoising_time_factor":2})")));
    EXPECT_EQ(UploadErrorModel::fromJson(parse(R"({"message":"Too long"})"))->message, "Too long");
    EXPECT_FALSE(UploadErrorModel::fromJson(parse(R"({"detail":"x"})")));
}

TEST(JobRecordsTest, AudioUploadModelJsonNeverCarriesTheDates)
{
    const AudioUploadModel model(QUrl::fromLocalFile("/tmp/a b.mp3"), 2, false, "mp3", 1048576,
                                 "a b.mp3", "org.example");
    const QByteArray json = QJsonDocument(model.toJson()).toJson(QJsonDocument::Compact);
    EXPECT_EQ(json.toStdString(),
              R"({"bundle_id":"org.example","input_audio":"file:///tmp/a%20b.mp3",)"
              R"("is_recorded":false,"original_file_format":"mp3","original_file_name":"a b.mp3",)"
              R"("original_file_size":1048576,"platform":2})");
    QJsonObject withDates = model.toJson();
    withDates.insert("upload_started_at", "2024-01-01T00:00:00Z");
    withDates.insert("pre_processing_time", "2024-01-01T00:00:00Z");
    const auto decoded = AudioUploadModel::fromJson(withDates);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->uploadStartedAt.has_value());
    EXPECT_FALSE(decoded->preProcessingTime.has_value());
    EXPECT_EQ(decoded->inputAudio.toLocalFile(), "/tmp/a b.mp3");
    QJsonObject missing = model.toJson();
    missing.remove("bundle_id");
    EXPECT_FALSE(AudioUploadModel::fromJson(missing));
}

TEST(JobRecordsTest, FormDoublesAreShortestWithAPointZero)
{
    const struct
    {
        double value;
        const char *text;
    } cases[] = {
        {0, "0.0"},
        {1048576, "1048576.0"},
        {1.5, "1.5"},
        {0.1, "0.1"},
        {-3, "-3.0"},
        {123456789012.0, "123456789012.0"},
        {2.0 / 3, "0.6666666666666666"},
        {1e20, "1e+20"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(AudioUploadModel::formatDouble(c.value).toStdString(), c.text);
    }
}

TEST(JobRecordsTest, EmptyParametersEncodeAsAnEmptyObject)
{
    EXPECT_EQ(QJsonDocument(EmptyParameters().toJson()).toJson(QJsonDocument::Compact), "{}");
}

} // namespace
