#include "FilePathManager.h"
#include "MusicPickCoordinator.h"
#include "MusicPickerViewModel.h"
#include "QtWait.h"
#include "SongExport.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using iOS_MediaPicker::ConfigurationModel;
using iOS_MediaPicker::FilePathManager;
using iOS_MediaPicker::MediaItems;
using iOS_MediaPicker::MediaType;
using iOS_MediaPicker::MusicPickCoordinator;
using iOS_MediaPicker::MusicPickerViewModel;
using iOS_MediaPicker::SelectionLimit;
using iOS_MediaPicker::SongExport;
namespace fs = std::filesystem;

namespace {

constexpr int deadlineMs = 60000;

QString qs(const fs::path &path)
{
    return QString::fromStdString(path.string());
}

QStringList pickedFolderEntries()
{
    return QDir(FilePathManager::pickedFilesDirectory())
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Songs made by ffmpeg in a temporary folder and a coordinator whose
// hand-backs and failures are recorded.
class MusicPick : public testing::Test
{
protected:
    void SetUp() override
    {
        FilePathManager::clearPickedFiles();
        QObject::connect(&coordinator, &MusicPickCoordinator::pickedItems,
                         [this](const MediaItems &items) { handedBack.push_back(items); });
        QObject::connect(&coordinator, &MusicPickCoordinator::pickFailed, [this] { ++failures; });
    }

    QString song(const std::string &name, const std::string &title, double seconds = 1.0)
    {
        std::vector<std::string> args = {
            "-f",   "lavfi",     "-i", "sine=frequency=440:duration=" + std::to_string(seconds),
            "-c:a", "libmp3lame"};
        if (!title.empty()) {
            args.insert(args.end(), {"-metadata", "title=" + title});
        }
        return qs(m_media.generate(args, name));
    }

    // A long song quickly made: plain PCM.
    QString longSong(const std::string &name, double seconds)
    {
        return qs(m_media.wavTone(name, {440.0, seconds}));
    }

    bool waitForHandBacks(std::size_t count)
    {
        return TarnwickTest::waitUntil([&] { return handedBack.size() >= count; }, deadlineMs);
    }

    MusicPickCoordinator coordinator;
    std::vector<MediaItems> handedBack;
    int failures = 0;
    TarnwickTest::TempFolder m_folder;
    TarnwickTest::TestMedia m_media{m_folder.path()};
};

struct NameCase
{
    QString title;
    QString expected;
};

TEST(SongExportNames, aTitleBecomesASafeM4aName)
{
    const NameCase cases[] = {
        {"", "Song.m4a"},           {"My Song", "My Song.m4a"},
        {"../../evil", "evil.m4a"}, {"a\\b", "b.m4a"},
        {".hidden", "hidden.m4a"},  {QString(300, 't'), QString(251, 't') + ".m4a"},
    };
    for (const NameCase &row : cases) {
        SCOPED_TRACE(row.title.toStdString());
        EXPECT_EQ(SongExport::fileName(row.title), row.expected);
    }
}

TEST_F(MusicPick, songsAreExportedToM4aUnderTheirTitlesAndHandedBackAsAudio)
{
    // Whatever an earlier pick left goes at the start of this one.
    QFile old(QDir(FilePathManager::pickedFilesDirectory()).filePath("old.mp4"));
    ASSERT_TRUE(QDir().mkpath(FilePathManager::pickedFilesDirectory()));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();

    coordinator.pick({song("one.mp3", "Same"), song("two.mp3", "Same"), song("three.mp3", "")});
    EXPECT_TRUE(coordinator.alertShown());
    EXPECT_EQ(coordinator.alert()->title(), "File 1/1");
    EXPECT_FALSE(QFile::exists(old.fileName()));

    ASSERT_TRUE(waitForHandBacks(1));
    EXPECT_FALSE(coordinator.alertShown());
    EXPECT_EQ(coordinator.alert()->title(), "File 1/1");
    ASSERT_EQ(handedBack.front().items.size(), 3);
    QStringList names;
    for (const auto &item : handedBack.front().items) {
        EXPECT_EQ(item.mediaType, MediaType::audio(MediaType::AudioSource::url));
        ASSERT_TRUE(item.url.has_value());
        const fs::path file = item.url->toLocalFile().toStdString();
        EXPECT_EQ(qs(file.parent_path()), FilePathManager::pickedFilesDirectory());
        const std::string probe = TarnwickTest::TestMedia::probeJson(file);
        EXPECT_NE(probe.find("\"codec_name\": \"aac\""), std::string::npos) << probe;
        EXPECT_NE(probe.find("m4a"), std::string::npos) << probe;
        names.append(item.url->fileName());
    }
    names.sort();
    EXPECT_EQ(names, QStringList({"Same (2).m4a", "Same.m4a", "Song.m4a"}));
    EXPECT_EQ(pickedFolderEntries(), names);
}

TEST_F(MusicPick, aFailedExportCountsSoThePickEndsWithTheOthers)
{
    const QString broken = qs(m_media.corruptFile("broken.mp3"));
    coordinator.pick({broken, song("good.mp3", "Good")});
    ASSERT_TRUE(waitForHandBacks(1));
    ASSERT_EQ(handedBack.front().items.size(), 1);
    EXPECT_EQ(handedBack.front().items.front().url->fileName(), "Good.m4a");
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(pickedFolderEntries(), QStringList({"Good.m4a"}));
}

TEST_F(MusicPick, whenEveryExportFailsTheAlertClosesAndNothingIsHandedBack)
{
    coordinator.pick({qs(m_media.corruptFile("a.mp3")), qs(m_folder.file("missing.mp3"))});
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return failures == 1; }, deadlineMs));
    EXPECT_FALSE(coordinator.alertShown());
    TarnwickTest::processEventsFor(700);
    EXPECT_TRUE(handedBack.empty());
    EXPECT_EQ(pickedFolderEntries(), QStringList());
}

TEST_F(MusicPick, cancelStopsEveryExportRemovesTheirFilesAndDeliversNothing)
{
    coordinator.pick({song("short.mp3", "Short"), longSong("long.wav", 900)});
    // Cancel once the short song is in: it and whatever the long one wrote go.
    const QString shortOutput = QDir(FilePathManager::pickedFilesDirectory()).filePath("Short.m4a");
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return QFile::exists(shortOutput); }, deadlineMs));
    ASSERT_TRUE(coordinator.alertShown());
    coordinator.alert()->cancelTapped();
    EXPECT_FALSE(coordinator.alertShown());
    EXPECT_EQ(pickedFolderEntries(), QStringList());
    TarnwickTest::processEventsFor(1000);
    EXPECT_TRUE(handedBack.empty());
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(pickedFolderEntries(), QStringList());

    coordinator.pick({song("after.mp3", "After")});
    ASSERT_TRUE(waitForHandBacks(1));
    ASSERT_EQ(handedBack.size(), 1);
    EXPECT_EQ(handedBack.front().items.front().url->fileName(), "After.m4a");
}

TEST_F(MusicPick, anEmptyPickStillEmptiesTheFolder)
{
    ASSERT_TRUE(QDir().mkpath(FilePathManager::pickedFilesDirectory()));
    coordinator.pick({});
    EXPECT_FALSE(QFileInfo::exists(FilePathManager::pickedFilesDirectory()));
    EXPECT_FALSE(coordinator.alertShown());
}

// The music browser lists only the songs of its folder and picks by the
// selection limit.
TEST(MusicBrowser, listsTheSongsOfTheMusicFolderAndPicksOne)
{
    EXPECT_EQ(MusicPickerViewModel::musicFolders(),
              QStringList({QStandardPaths::writableLocation(QStandardPaths::MusicLocation)}));
    TarnwickTest::TempFolder folder;
    const TarnwickTest::TestMedia media(folder.path());
    media.mp3Tone("tune.mp3", {440.0, 1.0});
    media.mp4WithSound("clip.mp4", 1.0);
    std::ofstream(folder.file("notes.txt")) << "notes";
    FilePathManager::clearPickedFiles();

    MusicPickerViewModel browser;
    std::vector<QList<QUrl>> picks;
    QObject::connect(&browser, &MusicPickerViewModel::picked,
                     [&picks](const QList<QUrl> &urls) { picks.push_back(urls); });
    EXPECT_FALSE(browser.multipleSelection());
    browser.setConfiguration(
        QVariant::fromValue(ConfigurationModel::createMusicPicker(SelectionLimit::infinity)));
    EXPECT_TRUE(browser.multipleSelection());
    browser.setConfiguration(
        QVariant::fromValue(ConfigurationModel::createMusicPicker(SelectionLimit::one)));
    browser.setFolders({qs(folder.path())});
    QSignalSpy loaded(browser.model(), &iOS_MediaPicker::PhotoLibraryListModel::loaded);
    browser.reload();
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return loaded.count() == 1; }, deadlineMs));
    ASSERT_EQ(browser.model()->count(), 1);
    EXPECT_EQ(QFileInfo(browser.model()->entry(0).path).fileName(), "tune.mp3");

    browser.tap(0);
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return !picks.empty(); }, deadlineMs));
    ASSERT_EQ(picks.front().size(), 1);
    EXPECT_EQ(picks.front().front().fileName(), "Song.m4a");
}

} // namespace
