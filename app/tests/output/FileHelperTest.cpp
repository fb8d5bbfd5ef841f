#include "FileHelper.h"
#include "FileActionEnum.h"
#include "TestEnvironment.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <fstream>
#include <limits>
#include <sys/stat.h>

using Tarnwick::FileHelper;
using TarnwickTest::TempFolder;

namespace {

struct DurationCase
{
    std::optional<double> seconds;
    const char *text;
};

class DurationText : public testing::TestWithParam<DurationCase>
{
};

TEST_P(DurationText, FormatsWholeSecondsWithUnboundedHours)
{
    EXPECT_EQ(FileHelper::durationText(GetParam().seconds), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DurationText,
    testing::Values(DurationCase{3725.9, "01:02:05"}, DurationCase{0.4, "00:00:00"},
                    DurationCase{360000, "100:00:00"}, DurationCase{59.999, "00:00:59"},
                    DurationCase{std::nan(""), "N/A"},
                    DurationCase{std::numeric_limits<double>::infinity(), "N/A"},
                    DurationCase{9.3e18, "N/A"}, DurationCase{1e300, "N/A"},
                    DurationCase{std::nullopt, "N/A"}));

struct SizeCase
{
    std::optional<qint64> bytes;
    const char *text;
};

class SizeText : public testing::TestWithParam<SizeCase>
{
};

TEST_P(SizeText, FormatsMegabytesWithTwoDecimals)
{
    EXPECT_EQ(FileHelper::sizeText(GetParam().bytes), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Table, SizeText,
                         testing::Values(SizeCase{0, "N/A"}, SizeCase{1, "0.00MB"},
                                         SizeCase{1048576, "1.00MB"}, SizeCase{5243, "0.01MB"},
                                         SizeCase{5242, "0.00MB"}, SizeCase{1572864, "1.50MB"},
                                         SizeCase{std::nullopt, "N/A"}));

TEST(FileHelperLocale, UsesAPointUnderACommaLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const QString text = FileHelper::sizeText(1572864);
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(previous);
    EXPECT_EQ(text, QStringLiteral("1.50MB"));
}

TEST(FileHelperEntries, ReadsARegularFileAndNothingElse)
{
    const TempFolder folder;
    const auto file = folder.file("a.mp3");
    std::ofstream(file) << std::string(1048576, 'x');
    const auto subfolder = folder.file("sub");
    std::filesystem::create_directory(subfolder);
    const auto fifo = folder.file("pipe.mp4");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto link = folder.file("link.mp3");
    std::filesystem::create_symlink(file, link);

    const FileHelper helper;
    const auto url = [](const std::filesystem::path &path) {
        return QUrl::fromLocalFile(QString::fromStdString(path.string()));
    };
    EXPECT_EQ(helper.fileSizeText(url(file)), QStringLiteral("1.00MB"));
    EXPECT_EQ(helper.fileSizeText(url(link)), QStringLiteral("1.00MB"));
    for (const auto &other : {subfolder, fifo, folder.file("missing.mp3")}) {
        EXPECT_EQ(helper.fileSizeText(url(other)), QStringLiteral("N/A")) << other;
        // A FIFO would block an open: it must not be read at all.
        EXPECT_EQ(helper.durationText(url(other)), QStringLiteral("N/A")) << other;
    }
}

TEST(FileActionEnumTest, AcceptsExactlyTheRawValues)
{
    using Tarnwick::FileActionEnum;
    EXPECT_EQ(FileActionEnum::fromRawValue(QStringLiteral("PLAY")), FileActionEnum::PLAY);
    EXPECT_EQ(FileActionEnum::fromRawValue(QStringLiteral("DELETE")), FileActionEnum::DELETE);
    EXPECT_EQ(FileActionEnum::fromRawValue(QStringLiteral("Play")), std::nullopt);
    EXPECT_EQ(FileActionEnum::fromRawValue(QString()), std::nullopt);
    EXPECT_EQ(FileActionEnum::allCases(),
              (QList{FileActionEnum::PLAY, FileActionEnum::SHARE, FileActionEnum::DELETE}));
}

} // namespace
