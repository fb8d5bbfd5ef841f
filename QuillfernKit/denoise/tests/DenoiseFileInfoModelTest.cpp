#include "DenoiseFileInfoModel.h"

#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <filesystem>

using QuillfernKit::FileInfoModel;
using QuillfernKit::FileType;
using TarnwickTest::TempFolder;
using TarnwickTest::TestMedia;

namespace {

QUrl urlOf(const std::filesystem::path &path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

QString textOf(const std::filesystem::path &path)
{
    return QString::fromStdString(path.string());
}

} // namespace

TEST(DenoiseFileInfoModel, KindAndFormatComeFromTheExtensionOnly)
{
    TempFolder folder;
    TestMedia media(folder.path());
    const auto wav = media.wavTone("tone.wav", {.seconds = 2.5});
    struct Case
    {
        std::string name;
        FileType fileType;
        QString fileFormat;
    };
    const std::vector<Case> cases = {
        {"clip.MP4", FileType::Video, "MP4"},
        {"song.mp3", FileType::Audio, "mp3"},
        {"notes.txt", FileType::Audio, "txt"},
        {"noextension", FileType::Audio, ""},
        {"odd.xyz", FileType::Audio, "xyz"},
        {"film.oGm", FileType::Video, "oGm"},
        {"with space.mjpeg", FileType::Video, "mjpeg"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder.path() / c.name;
        std::filesystem::copy_file(wav, path);
        const FileInfoModel info = FileInfoModel::getFileInfoModel(urlOf(path));
        EXPECT_EQ(info.fileType, c.fileType);
        EXPECT_EQ(info.fileFormat, c.fileFormat);
        EXPECT_EQ(info.filePath, textOf(path));
        EXPECT_NEAR(info.duration, 2500, 1);
    }
}

TEST(DenoiseFileInfoModel, UnreadableLengthIsZero)
{
    TempFolder folder;
    TestMedia media(folder.path());
    EXPECT_EQ(FileInfoModel::getFileInfoModel(urlOf(media.corruptFile("bad.mp3"))).duration, 0);
    EXPECT_EQ(FileInfoModel::getFileInfoModel(urlOf(folder.path() / "missing.wav")).duration, 0);
    EXPECT_NEAR(FileInfoModel::getFileInfoModel(urlOf(media.mp4WithSound("v.mp4", 2))).duration,
                2000, 100);
}

TEST(DenoiseFileInfoModel, BothOutputPathsAreTheGivenOutputOrAbsent)
{
    TempFolder folder;
    TestMedia media(folder.path());
    const auto input = urlOf(media.mp3Tone("in.mp3", {.seconds = 1}));
    const FileInfoModel without = FileInfoModel::getFileInfoModel(input);
    EXPECT_FALSE(without.nrv3DenoiseFilePath);
    EXPECT_FALSE(without.nrv3OutputPath);
    const auto output = folder.path() / "out put.mp3";
    const FileInfoModel with = FileInfoModel::getFileInfoModel(input, urlOf(output));
    EXPECT_EQ(with.nrv3DenoiseFilePath, textOf(output));
    EXPECT_EQ(with.nrv3OutputPath, textOf(output));
}
