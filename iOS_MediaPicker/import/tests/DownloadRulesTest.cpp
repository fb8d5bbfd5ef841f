#include "ConfigurationModel.h"
#include "DownloadProgressFormat.h"
#include "DownloadSnapshot.h"
#include "RedirectRule.h"
#include "URLDownloadOutcome.h"
#include "URLEntryValidator.h"

#include <gtest/gtest.h>

#include <limits>

using namespace iOS_MediaPicker;

namespace {

const QString invalid = QStringLiteral("Invalid URL format.");
const QString unsupported =
    QStringLiteral("Unsupported file type. Try again with a different URL.");

} // namespace

TEST(URLEntryValidatorTest, ChecksAddressThenType)
{
    const auto mp3 = ConfigurationModel::createURLFileImporter({QStringLiteral("mp3")});
    const auto mp4 = ConfigurationModel::createURLFileImporter({QStringLiteral("MP4")});
    const auto dotted = ConfigurationModel::createURLFileImporter({QStringLiteral(".mp4")});
    const auto none = ConfigurationModel::createURLFileImporter({});
    auto absent = ConfigurationModel::createURLFileImporter({});
    absent.setSupportedFileFormats(std::nullopt);
    struct Row
    {
        const char *text;
        const ConfigurationModel *configuration;
        QString expected;
    };
    const Row rows[] = {
        {"", &mp3, invalid},
        {"ftp://h/a.mp3", &mp3, invalid},
        {"HTTPS://H/X.MP3", &mp3, QString()},
        {"http://h/a.mp3", &mp3, QString()},
        {"https:///a.mp4", &mp4, invalid},
        {"https://h/a.mp4 ", &mp4, invalid},
        {" https://h/a.mp4", &mp4, invalid},
        {"https://h/a b.mp4", &mp4, invalid},
        {"h/a.mp4", &mp4, invalid},
        {"https://h/song", &mp4, unsupported},
        {"https://h/a.mp4?x=1.mp3#y.mp3", &mp4, QString()},
        {"https://h/a.mp3?x=1.mp4", &mp4, unsupported},
        {"https://h/archive.tar.mp4", &mp4, QString()},
        {"https://h/a.mp4", &dotted, unsupported},
        {"https://h/a.mp4", &none, unsupported},
        {"https://h/a.mp4", &absent, unsupported},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(URLEntryValidator::check(QString::fromLatin1(row.text), *row.configuration),
                  row.expected)
            << row.text;
    }
}

TEST(RedirectRuleTest, HttpOrHttpsAndNeverDownToHttp)
{
    struct Row
    {
        const char *from;
        const char *to;
        bool allowed;
    };
    const Row rows[] = {
        {"http://a/x", "http://b/y", true},          {"http://a/x", "https://b/y", true},
        {"https://a/x", "https://b/y", true},        {"https://a/x", "http://b/y", false},
        {"HTTPS://a/x", "HTTP://b/y", false},        {"http://a/x", "file:///etc/passwd", false},
        {"http://a/x", "data:text/plain,hi", false}, {"http://a/x", "ftp://b/y", false},
        {"http://a/x", "http:///y", false},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(RedirectRule::allows(QUrl(QString::fromLatin1(row.from)),
                                       QUrl(QString::fromLatin1(row.to))),
                  row.allowed)
            << row.from << " -> " << row.to;
    }
}

TEST(URLDownloadOutcomeTest, StatusTable)
{
    using Case = URLDownloadOutcome::Case;
    const std::pair<int, Case> rows[] = {
        {400, Case::badRequest},  {401, Case::unauthorized}, {403, Case::forbidden},
        {404, Case::notFound},    {408, Case::timedOut},     {504, Case::timedOut},
        {500, Case::serverError}, {503, Case::serverError},  {599, Case::serverError},
        {200, Case::success},     {302, Case::success},      {410, Case::success},
        {429, Case::success},     {100, Case::success},      {600, Case::success},
    };
    for (const auto &[status, expected] : rows) {
        EXPECT_EQ(URLDownloadOutcome(status).value(), expected) << status;
    }
    EXPECT_EQ(URLDownloadOutcome(404).message(),
              QStringLiteral("File not found or no longer available."));
    EXPECT_EQ(URLDownloadOutcome(200).message(),
              QStringLiteral("Download completed successfully."));
}

TEST(URLDownloadOutcomeTest, OnlyTwoHundredsStoreTheBody)
{
    for (int status : {200, 201, 204, 299}) {
        EXPECT_TRUE(URLDownloadOutcome::storesBody(status)) << status;
    }
    for (int status : {100, 199, 300, 302, 402, 410, 429, 500}) {
        EXPECT_FALSE(URLDownloadOutcome::storesBody(status)) << status;
    }
    EXPECT_EQ(URLDownloadOutcome::failureMessage(410),
              QStringLiteral("Download failed. Please try again."));
    EXPECT_EQ(URLDownloadOutcome::failureMessage(503),
              QStringLiteral("Server error. Please try again later."));
}

TEST(DownloadSnapshotTest, RecordsMegabytesAndFraction)
{
    DownloadSnapshot snapshot;
    snapshot.record(3690987, -1);
    EXPECT_EQ(QString::asprintf("%.2f", snapshot.downloadedSize()), QStringLiteral("3.52"));
    EXPECT_FALSE(snapshot.totalSizeKnown());
    EXPECT_EQ(snapshot.progress(), 0);
    EXPECT_EQ(snapshot.totalSize(), 0);
    snapshot.record(426, 1000);
    EXPECT_TRUE(snapshot.totalSizeKnown());
    EXPECT_DOUBLE_EQ(snapshot.progress(), 0.426);
    // A later answer without a length keeps the last known total.
    snapshot.record(500, -1);
    EXPECT_FALSE(snapshot.totalSizeKnown());
    EXPECT_DOUBLE_EQ(snapshot.progress(), 0.426);
    snapshot.reset();
    EXPECT_FALSE(snapshot.hasStarted());
    EXPECT_EQ(snapshot.downloadedSize(), 0);
    EXPECT_EQ(snapshot.totalSize(), 0);
}

TEST(DownloadProgressFormatTest, ProgressScreenTexts)
{
    DownloadSnapshot snapshot;
    snapshot.record(426000, 1000000);
    EXPECT_EQ(DownloadProgressFormat::percent(snapshot.progress()), QStringLiteral("42%"));
    EXPECT_EQ(DownloadProgressFormat::megabytes(snapshot.downloadedSize()),
              QStringLiteral("0.41MB"));
    EXPECT_EQ(DownloadProgressFormat::megabytes(snapshot.totalSize()), QStringLiteral("0.95MB"));
    // A server that announces 0 bytes and still sends some.
    snapshot.record(10, 0);
    EXPECT_TRUE(snapshot.totalSizeKnown());
    EXPECT_EQ(DownloadProgressFormat::percent(snapshot.progress()), QStringLiteral("0%"));
    snapshot.record(0, 0);
    EXPECT_EQ(DownloadProgressFormat::percent(snapshot.progress()), QStringLiteral("0%"));
    EXPECT_EQ(DownloadProgressFormat::megabytes(snapshot.totalSize()), QStringLiteral("0.00MB"));
    EXPECT_EQ(DownloadProgressFormat::percent(std::numeric_limits<double>::quiet_NaN()),
              QStringLiteral("0%"));
    EXPECT_EQ(DownloadProgressFormat::percent(1.0), QStringLiteral("100%"));
}
