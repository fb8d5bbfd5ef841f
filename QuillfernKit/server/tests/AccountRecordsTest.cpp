#include "AuthProviderType.h"
#include "DeleteAccountModel.h"
#include "LoginRequest.h"
#include "LoginResponse.h"
#include "ProfileModel.h"
#include "UserSignInInfoModel.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using namespace QuillfernKit;

QJsonValue parse(const char *json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

std::string compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

TEST(AccountRecordsTest, LoginRequestLeavesAbsentOptionalsOut)
{
    const struct
    {
        LoginRequest request;
        const char *json;
    } cases[] = {
        {{"a", "i", std::nullopt, std::nullopt}, R"({"access_token":"a","id_token":"i"})"},
        {{"a", "i", std::nullopt, QString("b")},
         R"({"access_token":"a","bundle_id":"b","id_token":"i"})"},
        {{"a", "i", QString("g"), QString("")},
         R"({"access_token":"a","bundle_id":"","guest_auth_token":"g","id_token":"i"})"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(compact(c.request.toJson()), c.json);
    }
}

TEST(AccountRecordsTest, AuthProviderTypeCodingAndItsRefusals)
{
    EXPECT_EQ(compact(authProviderTypeToJson(AuthProviderType::GOOGLE)), R"({"GOOGLE":{}})");
    EXPECT_EQ(compact(authProviderTypeToJson(AuthProviderType::APPLE)), R"({"APPLE":{}})");
    const struct
    {
        const char *json;
        std::optional<AuthProviderType> type;
        const char *error;
    } cases[] = {
        {R"({"GOOGLE":{}})", AuthProviderType::GOOGLE, ""},
        {R"({"APPLE":{"x":1}})", AuthProviderType::APPLE, ""},
        {R"({"GOOGLE":{},"other":3})", AuthProviderType::GOOGLE, ""},
        {R"({})", std::nullopt, "Invalid number of keys found, expected one."},
        {R"({"APPLE":{},"GOOGLE":{}})", std::nullopt,
         "Invalid number of keys found, expected one."},
        {R"({"google":{}})", std::nullopt, "Invalid number of keys found, expected one."},
        {R"({"GOOGLE":1})", std::nullopt, "member \"GOOGLE\" is not an object"},
        {R"([])", std::nullopt, "expected a JSON object"},
    };
    for (const auto &c : cases) {
        QString error;
        EXPECT_EQ(authProviderTypeFromJson(parse(c.json), &error), c.type) << c.json;
        EXPECT_EQ(error.toStdString(), c.error) << c.json;
    }
}

TEST(AccountRecordsTest, LoginResponseNeedsATextKey)
{
    const struct
    {
        const char *json;
        std::optional<QString> key;
    } cases[] = {
        {R"({"key":"abc"})", QString("abc")},
        {R"({"key":"abc","user":{"id":3},"extra":true})", QString("abc")},
        {R"({"key":null})", std::nullopt},
        {R"({})", std::nullopt},
        {R"({"key":42})", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto response = LoginResponse::fromJson(parse(c.json));
        ASSERT_EQ(response.has_value(), c.key.has_value()) << c.json;
        if (response) {
            EXPECT_EQ(response->key, *c.key);
        }
    }
}

TEST(AccountRecordsTest, ProfileModelDecodesLeniently_ButRefusesWrongTypes)
{
    const struct
    {
        const char *json;
        bool decodes;
        const char *reencoded;
    } cases[] = {
        {R"({"id":7})", true, R"({"id":7})"},
        {R"({"id":7,"full_name":null,"email":null})", true, R"({"id":7})"},
        {R"({"id":9007199254740993,"full_name":"Ada","email":"a@b.c","x":[]})", true,
         R"({"email":"a@b.c","full_name":"Ada","id":9007199254740993})"},
        {R"({})", true, R"({})"},
        {R"({"id":"7"})", false, ""},
        {R"({"id":7.5})", false, ""},
        {R"({"id":7,"email":5})", false, ""},
        {R"(null)", false, ""},
    };
    for (const auto &c : cases) {
        const auto profile = ProfileModel::fromJson(parse(c.json));
        ASSERT_EQ(profile.has_value(), c.decodes) << c.json;
        if (profile) {
            EXPECT_EQ(compact(profile->toJson()), c.reencoded);
        }
    }
}

TEST(AccountRecordsTest, ProfileEqualityLooksAtTheIdOnly)
{
    EXPECT_EQ((ProfileModel{1, "A", "a@x"}), (ProfileModel{1, "B", std::nullopt}));
    EXPECT_EQ((ProfileModel{std::nullopt, "A", {}}), (ProfileModel{std::nullopt, "B", {}}));
    EXPECT_NE((ProfileModel{0, {}, {}}), (ProfileModel{std::nullopt, {}, {}}));
    EXPECT_NE((ProfileModel{1, {}, {}}), (ProfileModel{2, {}, {}}));
}

TEST(AccountRecordsTest, DeleteAccountModelWritesBothMembers)
{
    EXPECT_EQ(compact(DeleteAccountModel{"delete permanently", ""}.toJson()),
              R"({"bundle_id":"","confirmation_msg":"delete permanently"})");
}

TEST(AccountRecordsTest, UserSignInInfoModelCodingAndEquality)
{
    UserSignInInfoModel empty;
    empty.authProviderType = AuthProviderType::APPLE;
    EXPECT_EQ(compact(empty.toJson()), R"({"authProviderType":{"APPLE":{}}})");

    const UserSignInInfoModel full{"Ada", "at",           "it",
                                   "a@x", "https://p/50", AuthProviderType::GOOGLE};
    const auto decoded = UserSignInInfoModel::fromJson(full.toJson());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, full);

    UserSignInInfoModel otherMail = full;
    otherMail.email = "b@x";
    EXPECT_NE(otherMail, full);
    UserSignInInfoModel otherProvider = full;
    otherProvider.authProviderType = AuthProviderType::APPLE;
    EXPECT_NE(otherProvider, full);
    UserSignInInfoModel noMail = full;
    noMail.email.reset();
    EXPECT_NE(noMail, full);

    EXPECT_FALSE(UserSignInInfoModel::fromJson(parse(R"({"userName":"Ada"})")));
    EXPECT_FALSE(UserSignInInfoModel::fromJson(parse(R"({"authProviderType":{}})")));
    EXPECT_FALSE(UserSignInInfoModel::fromJson(parse(R"(null)")));
}

} // namespace
