#include "FileInfoVerifier.h"
#include "FilePathManager.h"
#include "FilePathManager_QF.h"
#include "ScreenHelper.h"
#include "WorkingFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cstdio>
#include <iostream>
#include <sstream>

using namespace QuillfernKit;

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

std::string capturedOutput(const std::function<void()> &action)
{
    testing::internal::CaptureStdout();
    action();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

} // namespace

TEST(FileInfoVerifier, ClassifiesByExtension)
{
    struct Row
    {
        const char *format;
        bool video;
        bool audio;
    };
    const std::vector<Row> rows = {
        {"MOV", true, false},   {"Mov", true, false},   {"M4A", false, true},
        {"m4b", false, false},  {"jpg", false, false},  {"", false, false},
        {".mp3", false, false}, {" mp3", false, false}, {"ts", true, false},
        {"dv", true, false},    {"rm", true, false},    {"t", false, false},
        {"ra", false, true},    {"au", false, true},    {"aa", false, true},
        {"wv", false, true},    {"mpeg", true, false},  {"mpg", true, false},
        {"mjpg", true, false},  {"mjpeg", true, false}, {"mid", false, true},
        {"midi", false, true},  {"MP3", false, true}};
    const FileInfoVerifier verifier;
    for (const Row &row : rows) {
        EXPECT_EQ(verifier.isVideo(QString::fromUtf8(row.format)), row.video) << row.format;
        EXPECT_EQ(verifier.isAudio(QString::fromUtf8(row.format)), row.audio) << row.format;
    }
    EXPECT_EQ(verifier.processModeOf(QStringLiteral("/x/Song.MP3")), ProcessMode::AUDIO);
    EXPECT_EQ(verifier.processModeOf(QStringLiteral("/x/clip.mov")), ProcessMode::VIDEO);
    EXPECT_FALSE(verifier.processModeOf(QStringLiteral("/x.d/noextension")));
    EXPECT_EQ(FileInfoVerifier::pathExtension(QStringLiteral("/x.d/noextension")), QString());
}

TEST(FileInfoVerifier, ListsAreDisjointAndOrdered)
{
    const FileInfoVerifier verifier;
    EXPECT_EQ(verifier.videoFileExtensions.size(), 30);
    EXPECT_EQ(verifier.audioFileFormats.size(), 30);
    const QStringList all = verifier.downloadFormats();
    EXPECT_EQ(all.size(), 60);
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), 60);
    EXPECT_EQ(all.first(), QStringLiteral("mp3"));
    EXPECT_EQ(all.last(), QStringLiteral("ogm"));
}

TEST(WorkingFolders, LocationsAreFreshAndInTheDataFolder)
{
    const FilePathManager_QF manager;
    const QString first = manager.getFileURL(manager.vocal_audio);
    EXPECT_TRUE(first.startsWith(WorkingFolder::libraryDirectory() + "/QUILLFERN_TEMP_FILES/"));
    EXPECT_TRUE(first.endsWith("/vocal_audio.mp3"));
    EXPECT_TRUE(QFileInfo(first).dir().exists());
    writeFile(first, "stem");
    const QString second = manager.getFileURL(manager.vocal_audio);
    EXPECT_EQ(first, second);
    EXPECT_FALSE(QFileInfo::exists(first));
    const FilePathManager package;
    EXPECT_TRUE(package.getFileURL(package.temp_audio, "mp3")
                    .endsWith("/V3_TEMP_FILES/temp_audio.mp3.mp3"));
    EXPECT_TRUE(package.getFileURL(package.volume_boosted_video, "m4a")
                    .endsWith("/V3_TEMP_FILES/volume_boosted_video.m4a"));
    EXPECT_EQ(manager.temp_video, "temp_video.mov");
    EXPECT_EQ(package.temp_video, "temp_video.mp4");
}

TEST(WorkingFolders, ClearingPrintsWhatHappened)
{
    const FilePathManager_QF manager;
    writeFile(manager.getFileURL(manager.converted_audio), "x");
    EXPECT_EQ(capturedOutput([&] { manager.clearTemporaryDirectory(); }),
              "Directory QUILLFERN_TEMP_FILES deleted successfully.\n");
    EXPECT_FALSE(QFileInfo::exists(WorkingFolder::libraryDirectory() + "/QUILLFERN_TEMP_FILES"));
    EXPECT_EQ(capturedOutput([&] { manager.clearTemporaryDirectory(); }),
              "Directory QUILLFERN_TEMP_FILES does not exist.\n");
}

TEST(WorkingFolders, PlainFileAtTheFolderPathStillGivesALocation)
{
    const FilePathManager package;
    package.clearTemporaryDirectory();
    QDir().mkpath(WorkingFolder::libraryDirectory());
    const QString folder = WorkingFolder::libraryDirectory() + "/V3_TEMP_FILES";
    writeFile(folder, "not a folder");
    const QString location = package.getFileURL(package.denoised_audio);
    EXPECT_EQ(location, folder + "/denoised_audio.mp3");
    QFile file(location);
    EXPECT_FALSE(file.open(QIODevice::WriteOnly));
    QFile::remove(folder);
}

TEST(WorkingFolders, EachJobHasItsOwnLockedFolder)
{
    const QString working = WorkingFolder::libraryDirectory() + "/V3_TEMP_FILES";
    FilePathManager first;
    FilePathManager second;
    QString error;
    ASSERT_TRUE(first.beginJob(&error)) << error.toStdString();
    const QString firstFile = first.getFileURL(first.denoised_audio);
    writeFile(firstFile, "first");
    EXPECT_EQ(QFileInfo(first.directory()).path(), working);
    EXPECT_TRUE(QFileInfo::exists(first.directory() + "/job.lock"));
    // A folder no job holds, left by an earlier run.
    QDir().mkpath(working + "/left-behind");
    writeFile(working + "/left-behind/denoised_audio.mp3", "old");

    ASSERT_TRUE(second.beginJob(&error)) << error.toStdString();
    EXPECT_NE(second.directory(), first.directory());
    EXPECT_FALSE(QFileInfo::exists(working + "/left-behind"));
    const QString secondFile = second.getFileURL(second.denoised_audio);
    EXPECT_EQ(QFileInfo(secondFile).fileName(), "denoised_audio.mp3");
    writeFile(secondFile, "second");
    EXPECT_TRUE(QFileInfo::exists(firstFile));

    // Clearing spares what live jobs hold.
    EXPECT_EQ(capturedOutput([&] { second.clearTemporaryDirectory(); }),
              "Directory V3_TEMP_FILES kept: 2 running job(s) use it.\n");
    EXPECT_TRUE(QFileInfo::exists(firstFile));
    EXPECT_TRUE(QFileInfo::exists(secondFile));

    // A new job of the same manager drops its earlier folder; ending drops it too.
    const QString replaced = second.directory();
    ASSERT_TRUE(second.beginJob(&error));
    EXPECT_FALSE(QFileInfo::exists(replaced));
    second.endJob();
    EXPECT_EQ(second.directory(), working);
    EXPECT_TRUE(QFileInfo::exists(firstFile));
    const QString firstFolder = first.directory();
    first.endJob();
    EXPECT_FALSE(QFileInfo::exists(firstFolder));
}

TEST(WorkingFolders, KeptJobFolderOutlivesItsJobUntilTheNextStart)
{
    const QString working = WorkingFolder::libraryDirectory() + "/QUILLFERN_TEMP_FILES";
    QString kept;
    {
        FilePathManager_QF manager;
        manager.keepJobFolders();
        QString error;
        ASSERT_TRUE(manager.beginJob(&error)) << error.toStdString();
        kept = manager.getFileURL(manager.vocal_audio);
        writeFile(kept, "stem");
    }
    EXPECT_TRUE(QFileInfo::exists(kept));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(kept).path() + "/job.lock"));
    FilePathManager_QF next;
    QString error;
    ASSERT_TRUE(next.beginJob(&error)) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(kept).path()));
    EXPECT_EQ(QDir(working).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

TEST(ScreenHelper, DirectoryIsReturnedWhateverHappened)
{
    const QString path = ScreenHelper::getDirectoryURL("Audio_Files");
    EXPECT_EQ(path, WorkingFolder::libraryDirectory() + "/Audio_Files");
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(ScreenHelper::getDirectoryURL("Audio_Files"), path);
}
