#include "DemoFileProvider.h"

#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>
#include <vector>

using QuillfernKit::DemoFileProvider;
using QuillfernKit::MediaType;
using QuillfernKit::QuillfernFileInfo;
using TarnwickTest::TempFolder;
using TarnwickTest::TestMedia;

namespace {

const std::vector<std::string> separationNames = {"twk_sample_file.mp3", "twk_vocal_file.mp3",
                                                  "twk_music_file.mp3"};

QString pathOf(const std::filesystem::path &path)
{
    return QString::fromStdString(path.string());
}

QDir dirOf(const TempFolder &folder)
{
    return QDir(pathOf(folder.path()));
}

void expectEmpty(const QuillfernFileInfo &info)
{
    EXPECT_EQ(info.mediaType, MediaType::audio);
    EXPECT_EQ(info.filePath, QString());
    EXPECT_EQ(info.fileFormat, QString());
    EXPECT_EQ(info.duration, 0);
    EXPECT_FALSE(info.vocalOutputPath);
    EXPECT_FALSE(info.musicOutputPath);
}

void makeSamples(const TestMedia &media, const std::vector<std::string> &names)
{
    for (const auto &name : names) {
        media.mp3Tone(name, {.seconds = 2.5});
    }
}

TEST(DemoFileProvider, DescribesTheThreeSeparationFiles)
{
    TempFolder folder;
    makeSamples(TestMedia(folder.path()), separationNames);

    const QuillfernFileInfo info = DemoFileProvider::getTWKDemoFileInfo(dirOf(folder));

    EXPECT_EQ(info.mediaType, MediaType::audio);
    EXPECT_EQ(info.filePath, pathOf(folder.file("twk_sample_file.mp3")));
    EXPECT_EQ(info.fileFormat, "mp3");
    EXPECT_NEAR(info.duration, 2500, 60);
    EXPECT_EQ(info.vocalOutputPath, pathOf(folder.file("twk_vocal_file.mp3")));
    EXPECT_EQ(info.musicOutputPath, pathOf(folder.file("twk_music_file.mp3")));
}

std::vector<std::string> namesBut(const std::string &missing)
{
    std::vector<std::string> present;
    for (const auto &name : separationNames) {
        if (name != missing) {
            present.push_back(name);
        }
    }
    return present;
}

class DemoFileProviderMissing : public testing::TestWithParam<std::string>
{
};

TEST_P(DemoFileProviderMissing, AnyMissingFileGivesTheEmptyRecord)
{
    TempFolder folder;
    makeSamples(TestMedia(folder.path()), namesBut(GetParam()));

    expectEmpty(DemoFileProvider::getTWKDemoFileInfo(dirOf(folder)));
}

TEST_P(DemoFileProviderMissing, AFolderUnderAFilesNameCountsAsMissing)
{
    TempFolder folder;
    makeSamples(TestMedia(folder.path()), namesBut(GetParam()));
    ASSERT_TRUE(dirOf(folder).mkdir(QString::fromStdString(GetParam())));

    expectEmpty(DemoFileProvider::getTWKDemoFileInfo(dirOf(folder)));
}

INSTANTIATE_TEST_SUITE_P(Files, DemoFileProviderMissing, testing::ValuesIn(separationNames),
                         [](const testing::TestParamInfo<std::string> &info) {
                             return info.param.substr(0, info.param.find('.'));
                         });

TEST(DemoFileProvider, AnEmptyFolderGivesTheEmptyRecord)
{
    TempFolder folder;
    expectEmpty(DemoFileProvider::getTWKDemoFileInfo(dirOf(folder)));
}

TEST(DemoFileProvider, AnUnreadableSampleHasLengthZero)
{
    TempFolder folder;
    const TestMedia media(folder.path());
    makeSamples(media, {"twk_vocal_file.mp3", "twk_music_file.mp3"});
    media.corruptFile("twk_sample_file.mp3");

    const QuillfernFileInfo info = DemoFileProvider::getTWKDemoFileInfo(dirOf(folder));

    EXPECT_EQ(info.filePath, pathOf(folder.file("twk_sample_file.mp3")));
    EXPECT_EQ(info.duration, 0);
    EXPECT_TRUE(info.vocalOutputPath);
}

TEST(DemoFileProvider, TheProgramsSamplesAreCopiedIntoTheDemoFolder)
{
    QDir(DemoFileProvider::demoFileFolder()).removeRecursively();

    const QuillfernFileInfo info = DemoFileProvider::getTWKDemoFileInfo();

    const QDir demo(DemoFileProvider::demoFileFolder());
    EXPECT_EQ(info.filePath, demo.filePath("twk_sample_file.mp3"));
    EXPECT_EQ(info.vocalOutputPath, demo.filePath("twk_vocal_file.mp3"));
    EXPECT_EQ(info.musicOutputPath, demo.filePath("twk_music_file.mp3"));
    EXPECT_EQ(info.fileFormat, "mp3");
    // The samples are a few seconds long.
    EXPECT_GT(info.duration, 2000);
    EXPECT_LT(info.duration, 15000);
    for (const auto &name : separationNames) {
        const QString file = QString::fromStdString(name);
        EXPECT_EQ(QFileInfo(demo.filePath(file)).size(),
                  QFileInfo(QDir(DemoFileProvider::resourceFolder).filePath(file)).size())
            << name;
    }
}

TEST(DemoFileProvider, AResizedOrDeletedCopyIsMadeAgain)
{
    DemoFileProvider::getTWKDemoFileInfo();
    const QDir demo(DemoFileProvider::demoFileFolder());
    const QString vocal = demo.filePath("twk_vocal_file.mp3");
    const qint64 vocalSize = QFileInfo(vocal).size();
    ASSERT_TRUE(QFile::resize(vocal, vocalSize / 2));
    ASSERT_TRUE(QFile::remove(demo.filePath("twk_music_file.mp3")));

    const QuillfernFileInfo info = DemoFileProvider::getTWKDemoFileInfo();

    EXPECT_EQ(QFileInfo(vocal).size(), vocalSize);
    EXPECT_TRUE(QFileInfo(demo.filePath("twk_music_file.mp3")).isFile());
    EXPECT_EQ(info.musicOutputPath, demo.filePath("twk_music_file.mp3"));
}

} // namespace
