#include "FeedbackRecordWriter.h"
#include "FeedbackTestSupport.h"
#include "RealtimeDatabaseClient.h"
#include "SettingsViewModel.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using Tarnwick::FeedbackRecordWriter;
using namespace TarnwickFeedbackTest;

TEST(SettingsFeedbackTest, TheTextCardsFileTheirTextWithTheRatingZero)
{
    struct Case
    {
        void (Tarnwick::SettingsViewModel::*submit)(const QString &);
        const char *kind;
        QString text;
    };
    const Case cases[] = {
        {&Tarnwick::SettingsViewModel::sendFeedback, "feedback", "  It crashed\non export "},
        {&Tarnwick::SettingsViewModel::requestFeature, "feature_request", "<b>x</b> & more"},
    };
    DatabaseUnderTest database;
    TarnwickPlatform::RealtimeDatabaseClient client;
    const FeedbackRecordWriter writer(client, fixedSources(fifthOfSeptember()));
    Tarnwick::SettingsViewModel viewModel;
    viewModel.setFeedbackWriter(&writer);

    for (const Case &c : cases) {
        (viewModel.*c.submit)(c.text);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.requestsInFlight() == 0; }, 10000));

    for (const Case &c : cases) {
        const QJsonValue stored = valueAt(database.server(), {"iOS_release", c.kind, "1_4_2(37)",
                                                              "09-05-2026", device, "09:41:05"});
        EXPECT_EQ(stored.toObject(), (QJsonObject{{"Rating", "0"}, {"Message", c.text}})) << c.kind;
    }
}

} // namespace
