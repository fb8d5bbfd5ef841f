#include "QuillfernFileInfo.h"

#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace QuillfernKit;
using TarnwickTest::TempFolder;
using TarnwickTest::TestMedia;

namespace {

QUrl urlOf(const std::filesystem::path &path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

std::filesystem::path copyAs(const std::filesystem::path &source, const std::string &name)
{
    const auto target = source.parent_path() / name;
    std::filesystem::copy_file(source, target);
    return target;
}

} // namespace

TEST(QuillfernFileInfo, KindAndFormatComeFromTheExtension)
{
    TempFolder folder;
    TestMedia media(folder.path());
    const auto wav = media.wavTone("tone.wav", {.seconds = 2.5});
    struct Case
    {
        std::string name;
        MediaType mediaType;
        QString fileFormat;
    };
    const std::vector<Case> cases = {
        {"clip.MP4", MediaType::video, "MP4"}, {"song.mp3", MediaType::audio, "mp3"},
        {"noextension", MediaType::audio, ""}, {"odd.xyz", MediaType::audio, "xyz"},
        {"film.MkV", MediaType::video, "MkV"}, {"two.dots.ogm", MediaType::video, "ogm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = copyAs(wav, c.name);
        const QuillfernFileInfo info = QuillfernFileInfo::getFileInfoModel(urlOf(path));
        EXPECT_EQ(info.mediaType, c.mediaType);
        EXPECT_EQ(info.fileFormat, c.fileFormat);
        EXPECT_EQ(info.filePath, QString::fromStdString(path.string()));
        EXPECT_NEAR(info.duration, 2500, 1);
        EXPECT_FALSE(info.vocalOutputPath);
        EXPECT_FALSE(info.musicOutputPath);
    }
}

TEST(QuillfernFileInfo, DurationOfRealMediaAndZeroWhenUnreadable)
{
    TempFolder folder;
    TestMedia media(folder.path());
    EXPECT_NEAR(
        QuillfernFileInfo::getFileInfoModel(urlOf(media.mp3Tone("a.mp3", {.seconds = 2}))).duration,
        2000, 60);
    EXPECT_NEAR(QuillfernFileInfo::getFileInfoModel(urlOf(media.mp4WithSound("v.mp4", 2))).duration,
                2000, 100);
    EXPECT_EQ(QuillfernFileInfo::getFileInfoModel(urlOf(media.corruptFile("bad.mp3"))).duration, 0);
    EXPECT_EQ(QuillfernFileInfo::getFileInfoModel(urlOf(folder.file("missing.wav"))).duration, 0);
}

TEST(QuillfernFileInfo, NamesThatLookLikeOptionsOrProtocolsAreReadAsFiles)
{
    TempFolder folder;
    TestMedia media(folder.path());
    const auto wav = media.wavTone("tone.wav", {.seconds = 1});
    for (const std::string name : {"-y.wav", "concat:tone.wav", "with space.wav"}) {
        SCOPED_TRACE(name);
        const auto path = copyAs(wav, name);
        EXPECT_NEAR(QuillfernFileInfo::getFileInfoModel(urlOf(path)).duration, 1000, 1);
    }
}

TEST(QuillfernFileInfo, RebuildingWithStemsFillsBothPaths)
{
    TempFolder folder;
    TestMedia media(folder.path());
    const auto input = media.mp4WithSound("input.mp4", 1);
    const QuillfernFileInfo info = QuillfernFileInfo::getFileInfoModel(
        urlOf(input), urlOf(folder.file("vocals.mp3")), urlOf(folder.file("music.mp3")));
    EXPECT_EQ(info.mediaType, MediaType::video);
    EXPECT_EQ(info.fileFormat, "mp4");
    EXPECT_GT(info.duration, 900);
    EXPECT_EQ(info.vocalOutputPath, QString::fromStdString(folder.file("vocals.mp3").string()));
    EXPECT_EQ(info.musicOutputPath, QString::fromStdString(folder.file("music.mp3").string()));
}
