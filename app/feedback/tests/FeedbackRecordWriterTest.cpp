#include "FeedbackRecordWriter.h"
#include "FeedbackTestSupport.h"
#include "RealtimeDatabaseClient.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Tarnwick::FeedbackNodeKind;
using Tarnwick::FeedbackRecordWriter;
using TarnwickPlatform::RealtimeDatabaseClient;
using namespace TarnwickFeedbackTest;

const QDateTime morning = fifthOfSeptember();
const QLocale english(QLocale::English, QLocale::UnitedStates);

TEST(FeedbackRecordWriterTest, MakesARecordOfTwoTexts)
{
    EXPECT_EQ(FeedbackRecordWriter::makeRecord("Too quiet", 3),
              (QJsonObject{{"Rating", "3"}, {"Message", "Too quiet"}}));
    EXPECT_EQ(FeedbackRecordWriter::makeRecord("", 3),
              (QJsonObject{{"Rating", "3"}, {"Message", ""}}));
}

TEST(FeedbackRecordWriterTest, FilesTheRecordUnderKindVersionDateDeviceAndTime)
{
    RealtimeDatabaseClient client;
    const FeedbackRecordWriter writer(client, fixedSources(morning, english));
    const QStringList expected = {"iOS_release", "feedback", "1_4_2(37)",
                                  "09-05-2026",  device,     "9:41:05_AM"};
    EXPECT_EQ(writer.path(FeedbackNodeKind::feedback, morning), expected);
    EXPECT_EQ(writer.path(FeedbackNodeKind::featureRequest, morning).mid(0, 2),
              (QStringList{"iOS_release", "feature_request"}));
    EXPECT_EQ(writer.path(FeedbackNodeKind::bugReport, morning).mid(0, 2),
              (QStringList{"iOS_release", "bug_report"}));
}

TEST(FeedbackRecordWriterTest, VersionNodeStandsInForMissingStrings)
{
    struct Case
    {
        std::optional<QString> version;
        std::optional<QString> build;
        const char *node;
    };
    const Case cases[] = {
        {"1.4.2", "37", "1_4_2(37)"},     {std::nullopt, std::nullopt, "-1_-1_-1(-1)"},
        {"2.0", std::nullopt, "2_0(-1)"}, {std::nullopt, "5", "-1_-1_-1(5)"},
        {"1/4", "3\\7", "1_4(3_7)"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FeedbackRecordWriter::sanitiseNode(
                      FeedbackRecordWriter::versionNode(c.version, c.build)),
                  QString::fromLatin1(c.node))
            << c.node;
    }
}

TEST(FeedbackRecordWriterTest, SanitisingLeavesEveryNodeOneLevel)
{
    struct Case
    {
        QString node;
        QString sanitised;
    };
    const Case cases[] = {
        {"a b.c#d$e[f]g", "a_b_c_d_e_f_g"},
        {"", "EmptyNode"},
        {"a/b\\c", "a_b_c"},
        {"..", "__"},
        {QString("x\ny\tz") + QChar(0x7f) + QChar(0x85), "x_y_z__"},
        {"(09:41:05)-", "(09:41:05)-"},
        {QString("9:41") + QChar(0x202f) + "AM", QString("9:41") + QChar(0x202f) + "AM"},
        {"\xC3\xBC", "\xC3\xBC"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FeedbackRecordWriter::sanitiseNode(c.node), c.sanitised) << c.node.toStdString();
    }
}

TEST(FeedbackRecordWriterTest, DateAndTimeFollowThePatternAndTheLocale)
{
    EXPECT_EQ(FeedbackRecordWriter::dateNode(morning), "09-05-2026");
    EXPECT_EQ(FeedbackRecordWriter::timeNode(morning, QLocale::c()), "09:41:05");
    EXPECT_EQ(FeedbackRecordWriter::timeNode(QDateTime(QDate(2026, 9, 5), QTime(21, 7, 0)),
                                             QLocale(QLocale::English, QLocale::UnitedStates)),
              "9:07:00 PM");
    EXPECT_EQ(FeedbackRecordWriter::timeNode(morning, QLocale(QLocale::German)), "09:41:05");
}

TEST(FeedbackRecordWriterTest, NoDeviceIdentifierFilesUnderEmptyNode)
{
    RealtimeDatabaseClient client;
    FeedbackRecordWriter::Sources sources = fixedSources(morning, english);
    sources.deviceIdentifier = [] { return QString(); };
    const FeedbackRecordWriter writer(client, sources);
    EXPECT_EQ(writer.path(FeedbackNodeKind::feedback, morning).at(4), "EmptyNode");
}

class FeedbackRecordWriterDatabaseTest : public testing::Test
{
protected:
    bool save(const FeedbackRecordWriter &writer, const QJsonObject &record)
    {
        std::optional<bool> written;
        writer.save(record, FeedbackNodeKind::feedback, [&](bool ok) { written = ok; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return written.has_value(); }, 10000));
        return written.value_or(false);
    }

    DatabaseUnderTest m_database;
    TarnwickTest::ProcessingServerProcess &m_server = m_database.server();
    RealtimeDatabaseClient m_client;
};

TEST_F(FeedbackRecordWriterDatabaseTest, ReadsTheClockOnceSoARecordAtMidnightKeepsItsDay)
{
    int reads = 0;
    FeedbackRecordWriter::Sources sources = fixedSources(morning);
    sources.now = [&reads] {
        // The first read is the last moment of the day; any later one is the next day.
        return ++reads == 1 ? QDateTime(QDate(2026, 9, 5), QTime(23, 59, 59, 999))
                            : QDateTime(QDate(2026, 9, 6), QTime(0, 0, 0));
    };
    const FeedbackRecordWriter writer(m_client, sources);

    ASSERT_TRUE(save(writer, FeedbackRecordWriter::makeRecord("Late", 2)));

    EXPECT_EQ(reads, 1);
    EXPECT_EQ(valueAt(m_server,
                      {"iOS_release", "feedback", "1_4_2(37)", "09-05-2026", device, "23:59:59"}),
              QJsonValue(QJsonObject{{"Rating", "2"}, {"Message", "Late"}}));
}

TEST_F(FeedbackRecordWriterDatabaseTest, ASlashInANodeAddsNoLevel)
{
    FeedbackRecordWriter::Sources sources = fixedSources(morning);
    sources.appVersion = QStringLiteral("1/4");
    sources.buildNumber = QStringLiteral("../x");
    const FeedbackRecordWriter writer(m_client, sources);

    ASSERT_TRUE(save(writer, FeedbackRecordWriter::makeRecord("", 3)));

    EXPECT_EQ(valueAt(m_server,
                      {"iOS_release", "feedback", "1_4(___x)", "09-05-2026", device, "09:41:05"}),
              QJsonValue(QJsonObject{{"Rating", "3"}, {"Message", ""}}));
}

TEST_F(FeedbackRecordWriterDatabaseTest, TheLaterRecordOfTheSameSecondReplacesTheEarlier)
{
    FeedbackRecordWriter::Sources sources = fixedSources(morning, english);
    const FeedbackRecordWriter writer(m_client, sources);

    ASSERT_TRUE(save(writer, FeedbackRecordWriter::makeRecord("First", 1)));
    ASSERT_TRUE(save(writer, FeedbackRecordWriter::makeRecord("Second", 4)));

    const QJsonObject day =
        valueAt(m_server, {"iOS_release", "feedback", "1_4_2(37)", "09-05-2026", device})
            .toObject();
    EXPECT_EQ(day,
              (QJsonObject{{"9:41:05_AM", QJsonObject{{"Rating", "4"}, {"Message", "Second"}}}}));
}

} // namespace
