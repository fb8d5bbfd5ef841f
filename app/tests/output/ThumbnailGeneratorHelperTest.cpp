#include "ThumbnailGeneratorHelper.h"
#include "FileHelper.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using Tarnwick::ThumbnailGeneratorHelper;
using TarnwickTest::TempFolder;
using TarnwickTest::TestMedia;

namespace {

class Thumbnails : public testing::Test
{
protected:
    // The completion's image, checking it came exactly once before return.
    std::optional<QImage> thumbnailOf(const std::optional<QUrl> &url)
    {
        int calls = 0;
        std::optional<QImage> image;
        ThumbnailGeneratorHelper().generateThumbnail(url, 0, {100, 100},
                                                     [&](const std::optional<QImage> &result) {
                                                         ++calls;
                                                         image = result;
                                                     });
        EXPECT_EQ(calls, 1);
        return image;
    }

    std::optional<QImage> thumbnailOf(const std::filesystem::path &path)
    {
        return thumbnailOf(QUrl::fromLocalFile(QString::fromStdString(path.string())));
    }

    std::filesystem::path video(const std::string &name, const std::string &size,
                                const std::vector<std::string> &extra = {})
    {
        std::vector<std::string> args = {
            "-f",       "lavfi",   "-i",      "testsrc2=size=" + size + ":rate=10:duration=0.5",
            "-c:v",     "libx264", "-preset", "ultrafast",
            "-pix_fmt", "yuv420p"};
        args.insert(args.end(), extra.begin(), extra.end());
        return media.generate(args, name);
    }

    TempFolder folder;
    TestMedia media{folder.path()};
};

TEST_F(Thumbnails, FitsALandscapeFrameIn100)
{
    const auto image = thumbnailOf(video("wide.mp4", "1920x1080"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(100, 56));
}

TEST_F(Thumbnails, NeverEnlargesASmallFrame)
{
    const auto image = thumbnailOf(video("small.mp4", "64x36"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(64, 36));
}

TEST_F(Thumbnails, TurnsARotatedRecordingUpright)
{
    const auto landscape = video("landscape.mp4", "320x180");
    const auto rotated = media.generate(
        {"-i", landscape.string(), "-c", "copy", "-metadata:s:v:0", "rotate=90"}, "rotated.mp4");
    const auto image = thumbnailOf(rotated);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(56, 100));
}

TEST_F(Thumbnails, TakesANameThatLooksLikeAnOptionOrAProtocolAsAFile)
{
    const auto source = video("plain.mp4", "160x90");
    for (const char *name : {"-y.mp4", "concat:a.mp4"}) {
        const auto odd = folder.file(name);
        std::filesystem::copy_file(source, odd);
        const auto image = thumbnailOf(odd);
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->size(), QSize(100, 56)) << name;
    }
}

TEST_F(Thumbnails, MakesNoneWithoutAFrame)
{
    const auto cover = media.generate(
        {"-f", "lavfi", "-i", "color=c=red:size=64x64:duration=0.1", "-frames:v", "1"},
        "cover.png");
    const auto tone = media.mp3Tone("tone.mp3", {.seconds = 0.5});
    const auto withCover =
        media.generate({"-i", tone.string(), "-i", cover.string(), "-map", "0:a", "-map", "1:v",
                        "-c", "copy", "-disposition:v", "attached_pic"},
                       "cover.mp3");
    const auto fifo = folder.file("pipe.mp4");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const auto &path : {tone, withCover, media.corruptFile("corrupt.mp4"),
                             folder.file("missing.mp4"), fifo, folder.path()}) {
        EXPECT_FALSE(thumbnailOf(path)) << path;
    }
    EXPECT_FALSE(thumbnailOf(std::optional<QUrl>()));
}

TEST(ThumbnailCommand, ReadsTheFirstRealVideoStreamOfAnAbsoluteFile)
{
    const QStringList arguments =
        ThumbnailGeneratorHelper::ffmpegArguments(QStringLiteral("/out/a b.mp4"), 0, {100, 100});
    EXPECT_EQ(arguments.mid(0, 7),
              (QStringList{"-nostdin", "-v", "error", "-i", "file:/out/a b.mp4", "-map", "0:V:0"}));
    EXPECT_EQ(arguments.last(), QStringLiteral("pipe:1"));
}

} // namespace
