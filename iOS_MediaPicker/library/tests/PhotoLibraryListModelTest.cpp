#include "PhotoLibraryListModel.h"
#include "QtWait.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

using iOS_MediaPicker::MediaFormat;
using iOS_MediaPicker::PhotoLibraryListModel;
namespace fs = std::filesystem;

namespace {

void writeText(const fs::path &file, const std::string &text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

void age(const fs::path &file, int minutes)
{
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
}

// A Videos folder with a clip in a subfolder, a text file, a hidden clip and
// a clip in a hidden folder; a Pictures folder with an image newer than the
// clip.
class LibraryTree : public testing::Test
{
protected:
    void SetUp() override
    {
        const TarnwickTest::TestMedia media(m_root.path());
        const fs::path clip = media.silentVideo("clip.mp4", 1.0);
        fs::create_directories(videos() / "trips" / "2025");
        fs::create_directories(videos() / ".secret");
        fs::copy_file(clip, videos() / ".secret" / "other.mp4");
        fs::copy_file(clip, videos() / ".hidden.mp4");
        fs::rename(clip, videos() / "trips" / "2025" / "clip.mp4");
        writeText(videos() / "notes.txt", "not media");
        fs::create_directories(pictures());
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(QString::fromStdString((pictures() / "image.png").string())));
        age(videos() / "trips" / "2025" / "clip.mp4", 30);
        age(pictures() / "image.png", 10);
    }

    fs::path videos() const { return m_root.path() / "Videos"; }
    fs::path pictures() const { return m_root.path() / "Pictures"; }
    QStringList folders() const
    {
        return {QString::fromStdString(videos().string()),
                QString::fromStdString(pictures().string())};
    }

    static QStringList names(const QList<PhotoLibraryListModel::Entry> &entries)
    {
        QStringList result;
        for (const auto &entry : entries) {
            result.append(QFileInfo(entry.path).fileName());
        }
        return result;
    }

private:
    TarnwickTest::TempFolder m_root;
};

struct FilterCase
{
    const char *label;
    QList<MediaFormat> mediaTypes;
    QStringList expected;
};

const FilterCase filterCases[] = {
    {"video", {MediaFormat::video}, {"clip.mp4"}},
    {"photoAndVideo", {MediaFormat::photo, MediaFormat::video}, {"image.png", "clip.mp4"}},
    {"nothingGivesVideos", {}, {"clip.mp4"}},
    {"audioGivesVideos", {MediaFormat::audio}, {"clip.mp4"}},
    {"photo", {MediaFormat::photo}, {"image.png"}},
};

TEST_F(LibraryTree, listsTheKindsOfEachFilterNewestFirstSkippingHiddenFiles)
{
    for (const FilterCase &row : filterCases) {
        SCOPED_TRACE(row.label);
        const auto entries =
            PhotoLibraryListModel::scan(folders(), PhotoLibraryListModel::kindsFor(row.mediaTypes));
        EXPECT_EQ(names(entries), row.expected);
    }
}

TEST_F(LibraryTree, newestFirstFollowsTheModificationTimes)
{
    age(pictures() / "image.png", 60);
    const auto entries = PhotoLibraryListModel::scan(
        folders(), PhotoLibraryListModel::kindsFor({MediaFormat::photo, MediaFormat::video}));
    EXPECT_EQ(names(entries), QStringList({"clip.mp4", "image.png"}));
}

TEST_F(LibraryTree, aFolderNamedTwiceListsEachFileOnce)
{
    const auto entries = PhotoLibraryListModel::scan(
        folders() + folders(), PhotoLibraryListModel::kindsFor({MediaFormat::video}));
    EXPECT_EQ(names(entries), QStringList({"clip.mp4"}));
}

TEST_F(LibraryTree, theModelReadsOnAWorkerAndKeepsOnlyListedSelections)
{
    PhotoLibraryListModel model;
    model.setFolders(folders());
    model.setKinds(PhotoLibraryListModel::kindsFor({MediaFormat::photo, MediaFormat::video}));
    QSignalSpy loaded(&model, &PhotoLibraryListModel::loaded);
    model.reload();
    EXPECT_TRUE(model.loading());
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return loaded.count() == 1; }, 10000));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0), PhotoLibraryListModel::FileNameRole), "image.png");
    EXPECT_EQ(model.data(model.index(1), PhotoLibraryListModel::UrlRole).toUrl().toLocalFile(),
              QString::fromStdString((videos() / "trips" / "2025" / "clip.mp4").string()));
    EXPECT_FALSE(model.loading());

    model.setSelected(1, true);
    model.setSelected(0, true);
    EXPECT_EQ(model.selectedCount(), 2);
    EXPECT_TRUE(model.data(model.index(0), PhotoLibraryListModel::SelectedRole).toBool());

    fs::remove(pictures() / "image.png");
    model.reload();
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return loaded.count() == 2; }, 10000));
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.selectedPaths(), QStringList({model.entry(0).path}));
}

// A clip, a song and an image: after the load each row gets its thumbnail
// and duration from a worker.
TEST(PhotoLibraryListModelFacts, rowsGainThumbnailsAndDurationsAfterTheLoad)
{
    TarnwickTest::TempFolder folder;
    const TarnwickTest::TestMedia media(folder.path());
    age(media.mp4WithSound("clip.mp4", 2.5), 1);
    age(media.mp3Tone("tune.mp3", {440.0, 3.2}), 2);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString picture = QString::fromStdString(folder.file("still.png").string());
    ASSERT_TRUE(image.save(picture));
    age(folder.file("still.png"), 3);

    PhotoLibraryListModel model;
    model.setFolders({QString::fromStdString(folder.path().string())});
    model.setKinds({PhotoLibraryListModel::Kind::video, PhotoLibraryListModel::Kind::audio,
                    PhotoLibraryListModel::Kind::image});
    QSignalSpy loaded(&model, &PhotoLibraryListModel::loaded);
    QSignalSpy changed(&model, &PhotoLibraryListModel::dataChanged);
    model.reload();
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return loaded.count() == 1; }, 10000));
    ASSERT_EQ(model.rowCount(), 3);
    const auto role = [&model](int row, int role) { return model.data(model.index(row), role); };
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return changed.count() == 3; }, 60000));

    EXPECT_EQ(role(0, PhotoLibraryListModel::FileNameRole), "clip.mp4");
    EXPECT_EQ(role(0, PhotoLibraryListModel::DurationRole).toString(), "00:02");
    const QString frame = role(0, PhotoLibraryListModel::ThumbnailRole).toUrl().toLocalFile();
    EXPECT_EQ(QFileInfo(frame).absolutePath(), PhotoLibraryListModel::thumbnailFolder());
    EXPECT_FALSE(QImage(frame).isNull()) << frame.toStdString();

    EXPECT_EQ(role(1, PhotoLibraryListModel::FileNameRole), "tune.mp3");
    EXPECT_EQ(role(1, PhotoLibraryListModel::DurationRole).toString(), "00:03");
    EXPECT_TRUE(role(1, PhotoLibraryListModel::ThumbnailRole).toUrl().isEmpty());

    EXPECT_EQ(role(2, PhotoLibraryListModel::ThumbnailRole).toUrl(), QUrl::fromLocalFile(picture));
    EXPECT_EQ(role(2, PhotoLibraryListModel::DurationRole).toString(), "");
}

TEST(PhotoLibraryListModelFolders, areTheUsersVideosAndPictures)
{
    const QStringList folders = PhotoLibraryListModel::libraryFolders();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_TRUE(folders.at(0).endsWith("/Videos"));
    EXPECT_TRUE(folders.at(1).endsWith("/Pictures"));
}

} // namespace
