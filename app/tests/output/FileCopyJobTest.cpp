#include "FileCopyJob.h"
#include "MacSavePanel.h"
#include "QtWait.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>

#include <filesystem>
#include <fstream>

using Tarnwick::FileCopyJob;
using namespace TarnwickTest;

namespace {

QUrl urlOf(const std::filesystem::path &path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

std::string contentsOf(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path writeFile(const std::filesystem::path &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::vector<std::string> namesIn(const std::filesystem::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// One copy from a source folder into a destination folder, waited for.
class FileCopyJobTest : public testing::Test
{
protected:
    void SetUp() override { std::filesystem::create_directory(destination.file("")); }

    void copy(const QUrl &from, const QUrl &to)
    {
        job.start(from, to);
        ASSERT_TRUE(waitUntil([&] { return ended(); }, 60000));
    }
    bool ended() const { return !saved.isEmpty() || !failed.isEmpty() || !cancelled.isEmpty(); }

    TempFolder source;
    TempFolder destination;
    FileCopyJob job;
    QSignalSpy saved{&job, &FileCopyJob::saved};
    QSignalSpy failed{&job, &FileCopyJob::failed};
    QSignalSpy cancelled{&job, &FileCopyJob::cancelled};
};

TEST_F(FileCopyJobTest, CopiesTheSameBytesAndLeavesTheSourceInPlace)
{
    std::string bytes(3 * 1024 * 1024 + 17, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = char(i * 31 % 251);
    }
    const auto from = writeFile(source.file("song.mp3"), bytes);

    copy(urlOf(from), urlOf(destination.file("copy.mp3")));

    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().first().toUrl(), urlOf(destination.file("copy.mp3")));
    EXPECT_EQ(contentsOf(destination.file("copy.mp3")), bytes);
    EXPECT_EQ(contentsOf(from), bytes);
    EXPECT_DOUBLE_EQ(job.progress(), 1.0);
    EXPECT_EQ(namesIn(destination.path()), std::vector<std::string>{"copy.mp3"});
}

TEST_F(FileCopyJobTest, ReplacesAnExistingFileOnlyWhenComplete)
{
    const auto from = writeFile(source.file("song.mp3"), "new bytes");
    const auto to = writeFile(destination.file("song.mp3"), "old bytes");
    EXPECT_TRUE(FileCopyJob::exists(urlOf(to)));

    copy(urlOf(from), urlOf(to));

    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(contentsOf(to), "new bytes");
}

TEST_F(FileCopyJobTest, CancelMidCopyLeavesNothingAndKeepsAnExistingFile)
{
    // Large enough that the first progress report comes long before the end.
    const auto from = source.file("big.mp4");
    {
        std::ofstream out(from, std::ios::binary);
        const std::string block(1 << 20, 'x');
        for (int i = 0; i < 512; ++i) {
            out << block;
        }
    }
    const auto to = writeFile(destination.file("big.mp4"), "old bytes");
    QObject::connect(&job, &FileCopyJob::progressChanged, &job, [this] {
        if (job.progress() > 0 && job.progress() < 1) {
            job.cancel();
        }
    });

    copy(urlOf(from), urlOf(to));

    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_EQ(contentsOf(to), "old bytes");
    EXPECT_EQ(namesIn(destination.path()), std::vector<std::string>{"big.mp4"});
}

TEST_F(FileCopyJobTest, FailuresAreReportedAndLeaveNothing)
{
    std::filesystem::create_directory(source.file("folder.mp4"));
    const auto song = writeFile(source.file("song.mp3"), "bytes");
    struct Case
    {
        const char *what;
        QUrl from;
        QUrl to;
    };
    const Case cases[] = {
        {"a missing source", urlOf(source.file("gone.mp3")), urlOf(destination.file("a.mp3"))},
        {"a folder as source", urlOf(source.file("folder.mp4")), urlOf(destination.file("b.mp4"))},
        {"a missing destination folder", urlOf(song), urlOf(destination.file("none/c.mp3"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        failed.clear();
        copy(c.from, c.to);
        EXPECT_EQ(failed.size(), 1);
        EXPECT_TRUE(saved.isEmpty());
        EXPECT_TRUE(namesIn(destination.path()).empty());
    }
}

TEST(MacSavePanelTest, StartsInDownloadsWhenItExistsElseInTheHomeFolder)
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QDir(downloads).removeRecursively();
    EXPECT_EQ(Tarnwick::MacSavePanel::startFolder(), QDir::homePath());
    ASSERT_TRUE(QDir().mkpath(downloads));
    EXPECT_EQ(Tarnwick::MacSavePanel::startFolder(), downloads);
}

TEST(MacSavePanelTest, WithoutAWindowTellsOnceWithNothing)
{
    int calls = 0;
    bool gotFile = true;
    Tarnwick::MacSavePanel::present(QUrl::fromLocalFile(QStringLiteral("/tmp/a.mp3")),
                                    [&](const std::optional<QUrl> &file) {
                                        ++calls;
                                        gotFile = file.has_value();
                                    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(gotFile);
}

} // namespace
