#include "FilePathManager.h"
#include "PhotoLibraryPickerViewModel.h"
#include "PhotoPickCoordinator.h"
#include "QtWait.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

using iOS_MediaPicker::ConfigurationModel;
using iOS_MediaPicker::FilePathManager;
using iOS_MediaPicker::MediaFormat;
using iOS_MediaPicker::MediaItems;
using iOS_MediaPicker::MediaType;
using iOS_MediaPicker::PhotoLibraryPickerViewModel;
using iOS_MediaPicker::PhotoPickCoordinator;
using iOS_MediaPicker::SelectionLimit;
namespace fs = std::filesystem;

namespace {

constexpr int deadlineMs = 20000;

QString qs(const fs::path &path)
{
    return QString::fromStdString(path.string());
}

std::string contents(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

QStringList pickedFolderEntries()
{
    return QDir(FilePathManager::pickedFilesDirectory())
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Sources in a temporary folder and a coordinator whose hand-backs and
// failures are recorded.
class PhotoPick : public testing::Test
{
protected:
    void SetUp() override
    {
        FilePathManager::clearPickedFiles();
        QObject::connect(&coordinator, &PhotoPickCoordinator::pickedItems,
                         [this](const MediaItems &items) { handedBack.push_back(items); });
        QObject::connect(&coordinator, &PhotoPickCoordinator::pickFailed, [this] { ++failures; });
    }

    QString source(const std::string &relative, const std::string &text)
    {
        const fs::path file = m_sources.path() / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return qs(file);
    }

    QString bigSource(const std::string &name, std::uintmax_t bytes)
    {
        const fs::path file = m_sources.path() / name;
        std::ofstream out(file, std::ios::binary);
        const std::string block(1 << 20, 'b');
        for (std::uintmax_t written = 0; written < bytes; written += block.size()) {
            out << block;
        }
        return qs(file);
    }

    bool waitForHandBacks(std::size_t count)
    {
        return TarnwickTest::waitUntil([&] { return handedBack.size() >= count; }, deadlineMs);
    }

    PhotoPickCoordinator coordinator;
    std::vector<MediaItems> handedBack;
    int failures = 0;

private:
    TarnwickTest::TempFolder m_sources;
};

struct NamingCase
{
    QStringList sources;
    QStringList expected;
};

TEST(PhotoPickNames, sameNamedFilesOfOnePickAreNumberedBeforeTheExtension)
{
    const NamingCase cases[] = {
        {{"/a/x.mp4", "/b/x.mp4", "/c/x.mp4", "/d/y.mp4"},
         {"x.mp4", "x (2).mp4", "x (3).mp4", "y.mp4"}},
        {{"/a/movie", "/b/movie"}, {"movie", "movie (2)"}},
        {{"/a/x.mp4", "/b/x (2).mp4", "/c/x.mp4"}, {"x.mp4", "x (2).mp4", "x (3).mp4"}},
        {{"/a/clip.tar.mp4", "/b/clip.tar.mp4"}, {"clip.tar.mp4", "clip.tar (2).mp4"}},
        // Names at the length limit give up letters, not the number.
        {{"/a/" + QString(300, 'v') + ".mp4", "/b/" + QString(300, 'v') + ".mp4"},
         {QString(251, 'v') + ".mp4", QString(247, 'v') + " (2).mp4"}},
    };
    for (const NamingCase &row : cases) {
        SCOPED_TRACE(row.sources.join(' ').toStdString());
        EXPECT_EQ(PhotoPickCoordinator::destinationNames(row.sources), row.expected);
    }
}

TEST_F(PhotoPick, threeFilesAreCopiedUnderTheAlertAndHandedBackAsVideos)
{
    const QStringList sources = {source("one/a.mp4", "first"), source("two/a.mp4", "second"),
                                 source("b.png", "third")};
    coordinator.pick(sources);
    EXPECT_TRUE(coordinator.alertShown());
    EXPECT_EQ(coordinator.alert()->title(), "File 1/3");
    EXPECT_EQ(coordinator.alert()->subtitle(), "Processing... 0%");

    ASSERT_TRUE(waitForHandBacks(1));
    EXPECT_FALSE(coordinator.alertShown());
    ASSERT_EQ(handedBack.front().items.size(), 3);
    QMap<QString, std::string> byName;
    for (const auto &item : handedBack.front().items) {
        EXPECT_EQ(item.mediaType, MediaType::video(MediaType::VideoSource::url));
        ASSERT_TRUE(item.url.has_value());
        EXPECT_EQ(QFileInfo(item.url->toLocalFile()).absolutePath(),
                  FilePathManager::pickedFilesDirectory());
        byName[item.url->fileName()] = contents(item.url->toLocalFile());
    }
    EXPECT_EQ(byName.value("a.mp4"), "first");
    EXPECT_EQ(byName.value("a (2).mp4"), "second");
    EXPECT_EQ(byName.value("b.png"), "third");
    EXPECT_EQ(pickedFolderEntries(), QStringList({"a (2).mp4", "a.mp4", "b.png"}));
}

TEST_F(PhotoPick, aNewPickStartsEmpty)
{
    // The first pick has one file in and one still copying when the next starts.
    coordinator.pick({source("old.mp4", "old"), bigSource("big.mp4", 256ull << 20)});
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return coordinator.alert()->title() == "File 2/2"; },
                                        deadlineMs));
    coordinator.pick({source("new.mp4", "new")});
    ASSERT_TRUE(waitForHandBacks(1));
    coordinator.pick({source("last.mp4", "last")});
    ASSERT_TRUE(waitForHandBacks(2));
    ASSERT_EQ(handedBack.size(), 2);
    ASSERT_EQ(handedBack.at(0).items.size(), 1);
    EXPECT_EQ(handedBack.at(0).items.front().url->fileName(), "new.mp4");
    ASSERT_EQ(handedBack.at(1).items.size(), 1);
    EXPECT_EQ(handedBack.at(1).items.front().url->fileName(), "last.mp4");
}

TEST_F(PhotoPick, failedCopiesCountSoThePickEndsWithTheOthers)
{
    coordinator.pick({source("missing.mp4", "x") + ".gone", source("kept.mp4", "kept")});
    ASSERT_TRUE(waitForHandBacks(1));
    ASSERT_EQ(handedBack.front().items.size(), 1);
    EXPECT_EQ(handedBack.front().items.front().url->fileName(), "kept.mp4");
    EXPECT_EQ(failures, 0);
}

TEST_F(PhotoPick, whenEveryCopyFailsTheAlertClosesAndNothingIsHandedBack)
{
    coordinator.pick({source("a.mp4", "x") + ".gone", source("b.mp4", "y") + ".gone"});
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return failures == 1; }, deadlineMs));
    EXPECT_FALSE(coordinator.alertShown());
    EXPECT_FALSE(coordinator.busy());
    coordinator.pick({source("c.mp4", "z")});
    ASSERT_TRUE(waitForHandBacks(1));
    EXPECT_EQ(handedBack.size(), 1);
    EXPECT_EQ(pickedFolderEntries(), QStringList({"c.mp4"}));
}

TEST_F(PhotoPick, cancelDropsAndRemovesEveryCopyOfThePick)
{
    const QString small = source("small.mp4", "small");
    const QString big = bigSource("big.mp4", 256ull << 20);
    coordinator.pick({small, big});
    // Cancel once the small copy is in: it and whatever the big one wrote go.
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return coordinator.alert()->title() == "File 2/2"; },
                                        deadlineMs));
    coordinator.alert()->cancelTapped();
    EXPECT_FALSE(coordinator.alertShown());
    EXPECT_EQ(pickedFolderEntries(), QStringList());

    coordinator.pick({source("after.mp4", "after")});
    ASSERT_TRUE(waitForHandBacks(1));
    ASSERT_EQ(handedBack.size(), 1);
    ASSERT_EQ(handedBack.front().items.size(), 1);
    EXPECT_EQ(handedBack.front().items.front().url->fileName(), "after.mp4");
    EXPECT_EQ(pickedFolderEntries(), QStringList({"after.mp4"}));
}

TEST_F(PhotoPick, aLaterPickReplacesAnEarlierPicksFileOfTheSameName)
{
    coordinator.pick({source("first/x.mp4", "first")});
    ASSERT_TRUE(waitForHandBacks(1));
    coordinator.pick({source("second/x.mp4", "second")});
    ASSERT_TRUE(waitForHandBacks(2));
    EXPECT_EQ(handedBack.at(0).items.front().url, handedBack.at(1).items.front().url);
    EXPECT_EQ(contents(handedBack.at(1).items.front().url->toLocalFile()), "second");
    EXPECT_EQ(pickedFolderEntries(), QStringList({"x.mp4"}));
}

// The browser over a folder with two clips and an image (newest first:
// b.png, b.mp4, a.mp4): a tap picks with a limit of one; with no limit taps
// select and Next picks the selection.
class PhotoLibraryBrowser : public testing::Test
{
protected:
    void SetUp() override
    {
        FilePathManager::clearPickedFiles();
        int age = 3;
        for (const char *name : {"a.mp4", "b.mp4", "b.png"}) {
            const fs::path file = m_videos.path() / name;
            std::ofstream(file) << name;
            fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(age--));
        }
        QObject::connect(&browser, &PhotoLibraryPickerViewModel::picked,
                         [this](const QList<QUrl> &urls) { picks.push_back(urls); });
        browser.setFolders({qs(m_videos.path())});
    }

    void load(const QList<MediaFormat> &mediaTypes, SelectionLimit limit)
    {
        browser.setConfiguration(
            QVariant::fromValue(ConfigurationModel::createPhImagePicker(mediaTypes, limit)));
        QSignalSpy loaded(browser.model(), &iOS_MediaPicker::PhotoLibraryListModel::loaded);
        browser.reload();
        ASSERT_TRUE(TarnwickTest::waitUntil([&] { return loaded.count() == 1; }, deadlineMs));
    }

    QStringList pickedNames() const
    {
        QStringList names;
        for (const QUrl &url : picks.front()) {
            EXPECT_EQ(QFileInfo(url.toLocalFile()).absolutePath(),
                      FilePathManager::pickedFilesDirectory());
            names.append(url.fileName());
        }
        names.sort();
        return names;
    }

    PhotoLibraryPickerViewModel browser;
    std::vector<QList<QUrl>> picks;

private:
    TarnwickTest::TempFolder m_videos;
};

struct BrowserCase
{
    const char *label;
    QList<MediaFormat> mediaTypes;
    SelectionLimit limit;
    int rows;
    QStringList picked;
};

TEST_F(PhotoLibraryBrowser, picksByTheFilterAndTheLimit)
{
    const BrowserCase cases[] = {
        {"videoOne", {MediaFormat::video}, SelectionLimit::one, 2, {"b.mp4"}},
        {"videoMany", {MediaFormat::video}, SelectionLimit::infinity, 2, {"a.mp4", "b.mp4"}},
        {"photoVideoOne",
         {MediaFormat::photo, MediaFormat::video},
         SelectionLimit::one,
         3,
         {"b.png"}},
        {"photoVideoMany",
         {MediaFormat::photo, MediaFormat::video},
         SelectionLimit::infinity,
         3,
         {"a.mp4", "b.mp4", "b.png"}},
    };
    for (const BrowserCase &row : cases) {
        SCOPED_TRACE(row.label);
        picks.clear();
        load(row.mediaTypes, row.limit);
        ASSERT_EQ(browser.model()->rowCount(), row.rows);
        const bool many = row.limit == SelectionLimit::infinity;
        EXPECT_EQ(browser.multipleSelection(), many);
        for (int i = 0; i < (many ? row.rows : 1); ++i) {
            browser.tap(i);
        }
        EXPECT_EQ(browser.alertShown(), !many);
        if (many) {
            EXPECT_EQ(browser.model()->selectedCount(), row.rows);
            browser.next();
        }
        ASSERT_TRUE(TarnwickTest::waitUntil([&] { return !picks.empty(); }, deadlineMs));
        EXPECT_EQ(pickedNames(), row.picked);
    }
}

TEST_F(PhotoLibraryBrowser, aSecondTapTakesAnItemOutOfTheSelection)
{
    load({MediaFormat::video}, SelectionLimit::infinity);
    browser.tap(0);
    browser.tap(1);
    browser.tap(0);
    EXPECT_EQ(browser.model()->selectedCount(), 1);
    EXPECT_EQ(browser.model()->selectedPaths(), QStringList({browser.model()->entry(1).path}));
}

TEST_F(PhotoLibraryBrowser, closingStopsTheRunningPickAndAsksToClose)
{
    load({MediaFormat::video}, SelectionLimit::one);
    QSignalSpy closed(&browser, &PhotoLibraryPickerViewModel::closed);
    browser.tap(0);
    browser.close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(browser.alertShown());
    EXPECT_EQ(pickedFolderEntries(), QStringList());
}

} // namespace
