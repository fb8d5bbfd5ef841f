#include "TestEnvironment.h"
#include "TestMedia.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using TarnwickTest::TempFolder;
using TarnwickTest::TestMedia;

namespace {

struct ToolRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun runTool(const QStringList &arguments)
{
    QProcess tool;
    tool.setStandardInputFile(QProcess::nullDevice());
    tool.start(QStringLiteral(TARNWICK_OUTPUT_TOOL), arguments);
    EXPECT_TRUE(tool.waitForFinished(60000));
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
            QString::fromUtf8(tool.readAllStandardError())};
}

QString qpath(const std::filesystem::path &path)
{
    return QString::fromStdString(path.string());
}

void setOwnTime(const std::filesystem::path &path, long seconds)
{
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

TEST(OutputTool, ListsRowsNewestFirstWithTheirTexts)
{
    const TempFolder folder;
    const TestMedia media(folder.path());
    const auto song = media.mp3Tone("song.mp3", {.seconds = 2.5});
    setOwnTime(song, 2000);
    std::filesystem::create_directory(folder.file("sub"));
    setOwnTime(folder.file("sub"), 3000);
    ASSERT_EQ(::mkfifo(folder.file("pipe.mp4").c_str(), 0600), 0);
    setOwnTime(folder.file("pipe.mp4"), 1000);

    const ToolRun run = runTool({"list", qpath(folder.path())});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << run.out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("sub\tN/A\tN/A"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("song.mp3\t00:00:02\t0.0")))
        << lines[1].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("pipe.mp4\tN/A\tN/A"));
}

TEST(OutputTool, TellsAnEmptyFolderFromAMissingOne)
{
    const TempFolder folder;
    const ToolRun empty = runTool({"list", qpath(folder.path())});
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(empty.out, QStringLiteral("No media found!\n"));

    const ToolRun missing = runTool({"list", qpath(folder.file("absent"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, QStringLiteral("Error fetching files: No such file or directory\n"));
    EXPECT_TRUE(missing.out.isEmpty());
}

TEST(OutputTool, WritesAThumbnailOnlyWhenOneWasMade)
{
    const TempFolder folder;
    const TestMedia media(folder.path());
    const auto clip = media.silentVideo("clip.mp4", 0.5);
    const auto song = media.mp3Tone("song.mp3", {.seconds = 0.5});

    const ToolRun made = runTool({"thumbnail", qpath(clip), qpath(folder.file("clip.png"))});
    EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
    const QImage image(qpath(folder.file("clip.png")));
    EXPECT_FALSE(image.isNull());
    EXPECT_LE(image.width(), 100);

    const ToolRun none = runTool({"thumbnail", qpath(song), qpath(folder.file("song.png"))});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.file("song.png")));
}

} // namespace
