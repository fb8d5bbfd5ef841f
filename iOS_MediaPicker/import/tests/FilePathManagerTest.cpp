#include "FilePathManager.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace iOS_MediaPicker;

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(FilePathManagerTest, FoldersLiveInTheLocalDataFolder)
{
    EXPECT_TRUE(FilePathManager::libraryDirectory().startsWith(
        QString::fromStdString(TarnwickTest::TestEnvironment::root().string())));
    EXPECT_EQ(QFileInfo(FilePathManager::downloadedFilesDirectory()).fileName(),
              QStringLiteral("Picker_Downloaded_Files"));
    EXPECT_EQ(QFileInfo(FilePathManager::pickedFilesDirectory()).fileName(),
              QStringLiteral("temp_picked_files"));
}

TEST(FilePathManagerTest, GetFileURLReturnsTheSamePathAndLeavesNoFile)
{
    const QString path = FilePathManager::getFileURL(QStringLiteral("clip.mp4")).toLocalFile();
    writeFile(path, "old");
    EXPECT_EQ(FilePathManager::getFileURL(QStringLiteral("clip.mp4")).toLocalFile(), path);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(FilePathManagerTest, GetFileURLNeverLeavesTheFolder)
{
    ASSERT_TRUE(QDir().mkpath(FilePathManager::libraryDirectory()));
    const QString outside = QDir(FilePathManager::libraryDirectory()).filePath("keep.mp4");
    writeFile(outside, "keep");
    const QUrl url = FilePathManager::getFileURL(QStringLiteral("../keep.mp4"));
    EXPECT_EQ(QFileInfo(url.toLocalFile()).absolutePath(), FilePathManager::pickedFilesDirectory());
    EXPECT_EQ(readFile(outside), QByteArray("keep"));
}

TEST(FilePathManagerTest, ClearingAMissingFolderLeavesNone)
{
    FilePathManager::clearDownloadedFiles();
    EXPECT_FALSE(QFileInfo::exists(FilePathManager::downloadedFilesDirectory()));
    ASSERT_TRUE(FilePathManager::createDirectoryIfNeeded(
        QUrl::fromLocalFile(FilePathManager::downloadedFilesDirectory())));
    writeFile(QDir(FilePathManager::downloadedFilesDirectory()).filePath("a.mp3"), "a");
    FilePathManager::clearDownloadedFiles();
    EXPECT_FALSE(QFileInfo::exists(FilePathManager::downloadedFilesDirectory()));
}

TEST(FilePathManagerTest, MoveNeverReplacesAndEqualUrlsAreLeftAlone)
{
    TarnwickTest::TempFolder folder;
    const QString from = QString::fromStdString(folder.file("from.mp3").string());
    const QString to = QString::fromStdString(folder.file("to.mp3").string());
    writeFile(from, "from");
    writeFile(to, "to");
    EXPECT_TRUE(FilePathManager::moveFile(QUrl::fromLocalFile(from), QUrl::fromLocalFile(from)));
    EXPECT_EQ(readFile(from), QByteArray("from"));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(FilePathManager::moveFile(QUrl::fromLocalFile(from), QUrl::fromLocalFile(to)));
    EXPECT_NE(testing::internal::GetCapturedStdout().find(".Can not copy file from path -"),
              std::string::npos);
    EXPECT_EQ(readFile(from), QByteArray("from"));
    EXPECT_EQ(readFile(to), QByteArray("to"));
    ASSERT_TRUE(QFile::remove(to));
    EXPECT_TRUE(FilePathManager::moveFile(QUrl::fromLocalFile(from), QUrl::fromLocalFile(to)));
    EXPECT_EQ(readFile(to), QByteArray("from"));
}
