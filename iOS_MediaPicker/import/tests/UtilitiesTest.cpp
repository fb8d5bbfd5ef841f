#include "Utilities.h"
#include "DocumentAssetItem.h"
#include "QtWait.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace iOS_MediaPicker;

TEST(UtilitiesTest, FormatDuration)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, const char *> rows[] = {
        {59.9, "00:59"}, {61, "01:01"},  {3600, "60:00"}, {6000, "100:00"}, {0, "00:00"},
        {nan, "--:--"},  {inf, "--:--"}, {-inf, "--:--"}, {1e300, "--:--"},
    };
    for (const auto &[seconds, expected] : rows) {
        EXPECT_EQ(Utilities::formatDuration(seconds), QString::fromLatin1(expected)) << seconds;
    }
}

TEST(UtilitiesTest, SortStateEntriesUseRawValues)
{
    EXPECT_TRUE(Utilities::sortStateEntries({}).isEmpty());
    const auto entries = Utilities::sortStateEntries(
        {{SortOption::modificationDate, true}, {SortOption::fileSize, false}});
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0], qMakePair(QStringLiteral("Modification Date"), true));
    EXPECT_EQ(entries[1], qMakePair(QStringLiteral("File Size"), false));
}

class DocumentTest : public testing::Test
{
protected:
    QUrl make(const std::filesystem::path &path) const
    {
        return QUrl::fromLocalFile(QString::fromStdString(path.string()));
    }
    QUrl writeText(const std::string &name, const QByteArray &content) const
    {
        QFile file(QString::fromStdString(m_folder.file(name).string()));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return make(m_folder.file(name));
    }

    TarnwickTest::TempFolder m_folder;
    TarnwickTest::TestMedia m_media{m_folder.path()};
};

TEST_F(DocumentTest, MediaTypeByContent)
{
    const auto movie = make(m_media.generate(
        {"-f", "lavfi", "-i", "testsrc2=size=64x64:d=1", "-c:v", "libx264", "-pix_fmt", "yuv420p"},
        "clip.mov"));
    const auto jpeg = make(m_media.generate(
        {"-f", "lavfi", "-i", "testsrc2=size=64x64", "-frames:v", "1"}, "still.jpg"));
    EXPECT_EQ(Utilities::Document::mediaType(movie), MediaType::video(MediaType::VideoSource::url));
    EXPECT_EQ(Utilities::Document::mediaType(make(m_media.mp3Tone("a.mp3"))),
              MediaType::audio(MediaType::AudioSource::url));
    EXPECT_EQ(Utilities::Document::mediaType(jpeg), MediaType::photo());
    EXPECT_EQ(Utilities::Document::mediaType(writeText("notes.txt", "hello")),
              MediaType::unknown());
    EXPECT_EQ(Utilities::Document::mediaType(writeText("blob", QByteArray("\x01\x02\x03\xff", 4))),
              MediaType::unknown());
}

TEST_F(DocumentTest, AudioItemGetsItsDurationLaterAndNoThumbnail)
{
    const QUrl url = make(m_media.mp3Tone("tone.mp3", {.seconds = 2.0}));
    testing::internal::CaptureStdout();
    DocumentAssetItem *item = Utilities::Document::createDocumentItem(url);
    EXPECT_EQ(item->url(), url);
    EXPECT_EQ(item->mediaType(), MediaType::audio(MediaType::AudioSource::url));
    EXPECT_TRUE(TarnwickTest::waitUntil([item] { return item->duration_MM_SS() > 0; }, 20000));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NEAR(item->duration_MM_SS(), 2.0, 0.1);
    EXPECT_TRUE(item->thumbnail().isNull());
    EXPECT_NE(printed.find("❌ Error generating thumbnail: "), std::string::npos);
    delete item;
}

TEST_F(DocumentTest, VideoItemGetsAThumbnail)
{
    const auto [image, duration] =
        Utilities::videoThumbnailAndDuration(make(m_media.mp4WithSound("v.mp4", 2.0, "160x120")));
    EXPECT_EQ(image.size(), QSize(160, 120));
    EXPECT_NEAR(duration, 2.0, 0.1);
}

TEST(DocumentAssetItemTest, EmptyItem)
{
    DocumentAssetItem a;
    DocumentAssetItem b;
    EXPECT_NE(a.id(), b.id());
    EXPECT_TRUE(a.url().isEmpty());
    EXPECT_TRUE(a.thumbnail().isNull());
    EXPECT_EQ(a.duration_MM_SS(), 0);
    EXPECT_EQ(a.mediaType(), MediaType::unknown());
}
