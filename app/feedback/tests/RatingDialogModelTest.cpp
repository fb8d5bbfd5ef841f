#include "RatingDialogModel.h"
#include "FeedbackRecordWriter.h"
#include "FeedbackTestSupport.h"
#include "RealtimeDatabaseClient.h"
#include "SettingsUrlRecorder.h"

#include <ExternalURLHelper.h>

#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using Tarnwick::FeedbackRecordWriter;
using Tarnwick::RatingDialogModel;
using namespace TarnwickFeedbackTest;

bool ratingGiven()
{
    return QSettings().value(RatingDialogModel::ratingGivenKey).toBool();
}

struct ExitCase
{
    const char *name;
    std::function<void(RatingDialogModel &)> act;
    std::optional<QJsonObject> record;
    bool ratingGiven;
    std::optional<std::pair<int, QString>> callback;
    bool reviewOpened;
};

class RatingDialogExitTest : public testing::TestWithParam<ExitCase>
{
protected:
    void SetUp() override { QSettings().remove(RatingDialogModel::ratingGivenKey); }

    DatabaseUnderTest m_database;
    TarnwickTest::ProcessingServerProcess &m_server = m_database.server();
    TarnwickPlatform::RealtimeDatabaseClient m_client;
};

TEST_P(RatingDialogExitTest, EachExitClosesAndDoesOnlyItsOwnPart)
{
    const ExitCase &exit = GetParam();
    const FeedbackRecordWriter writer(m_client, fixedSources(fifthOfSeptember()));
    int reviewsOpened = 0;
    RatingDialogModel model(writer, [&] { ++reviewsOpened; });
    QSignalSpy closed(&model, &RatingDialogModel::closed);
    QSignalSpy submitted(&model, &RatingDialogModel::feedbackSubmitted);

    exit.act(model);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_client.requestsInFlight() == 0; }, 10000));

    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(ratingGiven(), exit.ratingGiven);
    EXPECT_EQ(reviewsOpened, exit.reviewOpened ? 1 : 0);
    if (exit.callback) {
        ASSERT_EQ(submitted.size(), 1);
        EXPECT_EQ(submitted.at(0).at(0).toInt(), exit.callback->first);
        EXPECT_EQ(submitted.at(0).at(1).toString(), exit.callback->second);
    } else {
        EXPECT_TRUE(submitted.isEmpty());
    }
    const QJsonArray writes = m_server.requestsTo("database");
    if (exit.record) {
        ASSERT_EQ(writes.size(), 1);
        const QJsonValue stored = valueAt(
            m_server, {"iOS_release", "feedback", "1_4_2(37)", "09-05-2026", device, "09:41:05"});
        EXPECT_EQ(stored.toObject(), *exit.record);
    } else {
        EXPECT_TRUE(writes.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exits, RatingDialogExitTest,
    testing::Values(ExitCase{"NotNow", [](RatingDialogModel &m) { m.dismiss(); }, std::nullopt,
                             false, std::nullopt, false},
                    ExitCase{"FifthStar", [](RatingDialogModel &m) { m.tapStar(4); }, std::nullopt,
                             true, std::pair<int, QString>{5, ""}, true},
                    ExitCase{"FifthStarAfterTyping",
                             [](RatingDialogModel &m) {
                                 m.tapStar(1);
                                 m.setFeedbackText("Never mind");
                                 m.tapStar(4);
                             },
                             std::nullopt, true, std::pair<int, QString>{5, "Never mind"}, true},
                    ExitCase{"Cancel",
                             [](RatingDialogModel &m) {
                                 m.tapStar(2);
                                 m.setFeedbackText("Too quiet");
                                 m.dismiss();
                             },
                             std::nullopt, false, std::pair<int, QString>{3, "Too quiet"}, false},
                    ExitCase{"Submit",
                             [](RatingDialogModel &m) {
                                 m.tapStar(2);
                                 m.setFeedbackText("Too quiet");
                                 m.submitFeedback();
                             },
                             QJsonObject{{"Rating", "3"}, {"Message", "Too quiet"}}, true,
                             std::pair<int, QString>{3, "Too quiet"}, false},
                    ExitCase{"SubmitWithoutText",
                             [](RatingDialogModel &m) {
                                 m.tapStar(2);
                                 m.submitFeedback();
                             },
                             QJsonObject{{"Rating", "3"}, {"Message", ""}}, true,
                             std::pair<int, QString>{3, ""}, false}),
    [](const testing::TestParamInfo<ExitCase> &info) { return info.param.name; });

TEST(RatingDialogModelTest, TheFirstFourStarsTurnItIntoTheFeedbackFormForGood)
{
    RatingDialogModel model(FeedbackRecordWriter::shared(), [] {});
    EXPECT_EQ(model.selectedRating(), -1);
    EXPECT_FALSE(model.isFeedback());
    EXPECT_TRUE(model.feedbackText().isEmpty());

    model.tapStar(2);
    EXPECT_EQ(model.selectedRating(), 2);
    EXPECT_TRUE(model.isFeedback());
    model.tapStar(0);
    EXPECT_EQ(model.selectedRating(), 0);
    EXPECT_TRUE(model.isFeedback());
    model.tapStar(7);
    EXPECT_EQ(model.selectedRating(), 0);
}

TEST(RatingDialogModelTest, SubmitIsNoExitBeforeAStarWasChosen)
{
    QSettings().remove(RatingDialogModel::ratingGivenKey);
    RatingDialogModel model(FeedbackRecordWriter::shared(), [] {});
    QSignalSpy closed(&model, &RatingDialogModel::closed);
    model.submitFeedback();
    EXPECT_TRUE(closed.isEmpty());
    EXPECT_FALSE(ratingGiven());
}

TEST(RatingDialogModelTest, TheFifthStarOpensTheReviewPageOfTheSettings)
{
    QSettings().setValue(Tarnwick::ExternalURLHelper::appReviewURLKey,
                         "tarnwick-review-test://review/page");
    TarnwickTest::SettingsUrlRecorder recorder("tarnwick-review-test");
    RatingDialogModel model;

    model.tapStar(4);

    EXPECT_EQ(recorder.urls(), QList<QUrl>{QUrl("tarnwick-review-test://review/page")});
    EXPECT_TRUE(ratingGiven());
    QSettings().remove(Tarnwick::ExternalURLHelper::appReviewURLKey);
    QSettings().remove(RatingDialogModel::ratingGivenKey);
}

TEST(RatingDialogModelTest, TheTitleNamesTheProgramOrTarnwick)
{
    const QString name = QGuiApplication::applicationName();
    QGuiApplication::setApplicationDisplayName("Tarnwick Studio");
    EXPECT_EQ(RatingDialogModel::appDisplayName(), "Tarnwick Studio");
    QGuiApplication::setApplicationDisplayName({});
    QGuiApplication::setApplicationName({});
    EXPECT_EQ(RatingDialogModel::appDisplayName(), "Tarnwick");
    QGuiApplication::setApplicationName(name);
}

} // namespace
