#include "FileViewModel.h"
#include "FileListModel.h"
#include "QtWait.h"
#include "TestEnvironment.h"
#include "ThumbnailCache.h"
#include "ThumbnailGeneratorHelper.h"
#include "ThumbnailImageProvider.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <vector>

using Tarnwick::FileIdentity;
using Tarnwick::FileListModel;
using Tarnwick::FileViewModel;
using Tarnwick::FileViewModelServices;
using Tarnwick::ThumbnailCache;
using TarnwickTest::TempFolder;
using TarnwickTest::waitUntil;

namespace {

constexpr int deadlineMs = 10000;
const qint64 hour = 3600;

// Holds workers until the test lets them go.
class Gate
{
public:
    void wait()
    {
        std::unique_lock lock(m_mutex);
        ++m_waiting;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
    }
    void open()
    {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    bool hasWaiter()
    {
        const std::lock_guard lock(m_mutex);
        return m_waiting > 0;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_waiting = 0;
    bool m_open = false;
};

void setOwnTime(const std::filesystem::path &path, qint64 seconds)
{
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

std::filesystem::path makeFile(const std::filesystem::path &path, qint64 seconds,
                               const std::string &bytes = "data")
{
    std::ofstream(path) << bytes;
    setOwnTime(path, seconds);
    return path;
}

QString qpath(const std::filesystem::path &path)
{
    return QString::fromStdString(path.string());
}

class OutputList : public testing::Test
{
protected:
    OutputList()
    {
        services = FileViewModelServices::standard();
        services.outputFolder = [this] { return std::optional(qpath(folder.path() / "OUTPUT")); };
        services.durationText = [](const QString &) { return QStringLiteral("00:00:01"); };
        services.makeThumbnail = [this](const QString &path,
                                        const std::atomic<bool> &) -> std::optional<QByteArray> {
            ++generations;
            if (gate) {
                gate->wait();
            }
            if (path.endsWith(QLatin1String("bad.mp4"))) {
                return std::nullopt;
            }
            return QByteArray("png of ") + path.toUtf8();
        };
        services.readModifiedTime = [this](const QString &path) {
            if (listingGate) {
                listingGate->wait();
            }
            return Tarnwick::OutputFolderLister::ownModifiedNs(path);
        };
        services.thumbnails = &cache;
        services.thumbnailThreads = 2;
        std::filesystem::create_directory(output());
    }

    std::filesystem::path output() const { return folder.path() / "OUTPUT"; }

    FileViewModel &model()
    {
        if (!m_model) {
            m_model = std::make_unique<FileViewModel>(services);
        }
        return *m_model;
    }

    void load()
    {
        QSignalSpy loaded(&model(), &FileViewModel::filesLoaded);
        model().loadFiles();
        ASSERT_TRUE(loaded.wait(deadlineMs));
    }

    void closeModel() { m_model.reset(); }

    QVariant at(int row, int role)
    {
        return model().fileList()->data(model().fileList()->index(row), role);
    }

    QStringList names()
    {
        QStringList list;
        for (int row = 0; row < model().fileList()->rowCount(); ++row) {
            list << at(row, FileListModel::FileNameRole).toString();
        }
        return list;
    }

    TempFolder folder;
    ThumbnailCache cache;
    FileViewModelServices services;
    std::atomic<int> generations = 0;
    Gate *gate = nullptr;
    Gate *listingGate = nullptr;

private:
    std::unique_ptr<FileViewModel> m_model;
};

TEST_F(OutputList, OrdersNewestFirstByEachEntrysOwnTime)
{
    const qint64 day = 1700000000;
    makeFile(output() / "ten.mp4", day + 10 * hour);
    makeFile(output() / "twelve.mp4", day + 12 * hour);
    makeFile(output() / "eleven.mp4", day + 11 * hour);
    makeFile(output() / "b-same.mp3", day + 9 * hour);
    makeFile(output() / "a-same.mp3", day + 9 * hour);
    makeFile(output() / "unreadable.mp3", day + 20 * hour);
    // A link counts by its own time, not by its (much newer) target's.
    std::filesystem::create_symlink(output() / "twelve.mp4", output() / "link.mp4");
    setOwnTime(output() / "link.mp4", day + 8 * hour);
    std::filesystem::create_symlink(output() / "gone.mp4", output() / "dangling.mp4");
    setOwnTime(output() / "dangling.mp4", day + 11 * hour + 30 * 60);
    services.readModifiedTime = [](const QString &path) -> std::optional<qint64> {
        if (path.endsWith(QLatin1String("unreadable.mp3"))) {
            return std::nullopt;
        }
        return Tarnwick::OutputFolderLister::ownModifiedNs(path);
    };

    load();

    EXPECT_EQ(names(), (QStringList{"twelve.mp4", "dangling.mp4", "eleven.mp4", "ten.mp4",
                                    "a-same.mp3", "b-same.mp3", "link.mp4", "unreadable.mp3"}));
    EXPECT_FALSE(model().showNoFile());
}

TEST_F(OutputList, ListsFoldersAndOddEntriesButNoDotNames)
{
    makeFile(output() / ".hidden.mp4", 100);
    makeFile(output() / "song.mp3", 300, std::string(1048576, 'x'));
    std::filesystem::create_directory(output() / "folder");
    setOwnTime(output() / "folder", 200);
    std::filesystem::create_symlink(output() / "nothing", output() / "dangling");
    setOwnTime(output() / "dangling", 150);
    ASSERT_EQ(::mkfifo((output() / "pipe.mp4").c_str(), 0600), 0);
    setOwnTime(output() / "pipe.mp4", 50);

    load();
    model().setVisibleRows(0, 10);

    ASSERT_EQ(names(), (QStringList{"song.mp3", "folder", "dangling", "pipe.mp4"}));
    const std::vector<std::pair<bool, QString>> expected = {
        {true, "1.00MB"}, {false, "N/A"}, {false, "N/A"}, {false, "N/A"}};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(at(row, FileListModel::IsRegularFileRole).toBool(), expected[row].first) << row;
        EXPECT_EQ(at(row, FileListModel::SizeTextRole).toString(), expected[row].second) << row;
        EXPECT_EQ(at(row, FileListModel::FilePathRole).toString(),
                  qpath(output() / names()[row].toStdString()));
    }
    ASSERT_TRUE(
        waitUntil([&] { return at(0, FileListModel::DurationTextRole) != "N/A"; }, deadlineMs));
    for (int row = 1; row < 4; ++row) {
        EXPECT_EQ(at(row, FileListModel::DurationTextRole).toString(), QStringLiteral("N/A"));
    }
    // Only the video extension of a regular file asks for a picture: none here.
    EXPECT_EQ(generations, 0);
}

TEST_F(OutputList, AMissingFolderShowsTheEmptyState)
{
    std::filesystem::remove(output());
    testing::internal::CaptureStdout();
    load();
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_NE(console.find("Error fetching files: No such file or directory"), std::string::npos)
        << console;
    EXPECT_TRUE(model().showNoFile());
    EXPECT_EQ(model().fileList()->rowCount(), 0);
}

TEST_F(OutputList, NoFolderLocationChangesNothing)
{
    services.outputFolder = [] { return std::optional<QString>(); };
    QSignalSpy loaded(&model(), &FileViewModel::filesLoaded);
    model().loadFiles();
    EXPECT_FALSE(loaded.wait(200));
    EXPECT_FALSE(model().showNoFile());
}

TEST_F(OutputList, EachLoadGivesFreshIds)
{
    makeFile(output() / "a.mp3", 100);
    load();
    auto *list = static_cast<FileListModel *>(model().fileList());
    const QString first = list->row(0).model.id;
    load();
    EXPECT_NE(list->row(0).model.id, first);
    EXPECT_FALSE(first.isEmpty());
}

TEST_F(OutputList, DeletesTheGivenRowsOnly)
{
    makeFile(output() / "first.mp3", 300);
    makeFile(output() / "second.mp3", 200);
    makeFile(output() / "third.mp3", 100);
    load();
    QSignalSpy failed(&model(), &FileViewModel::deleteFailed);

    EXPECT_TRUE(model().deleteFiles({0, 2}));

    EXPECT_EQ(names(), QStringList{"second.mp3"});
    EXPECT_FALSE(std::filesystem::exists(output() / "first.mp3"));
    EXPECT_TRUE(std::filesystem::exists(output() / "second.mp3"));
    EXPECT_FALSE(std::filesystem::exists(output() / "third.mp3"));
    EXPECT_EQ(failed.count(), 0);
    EXPECT_TRUE(model().deleteFiles({0}));
    EXPECT_TRUE(model().showNoFile());
}

TEST_F(OutputList, AFailedRemovalKeepsTheRowAndSaysSo)
{
    makeFile(output() / "kept.mp3", 200);
    makeFile(output() / "gone.mp3", 100);
    services.remover = [](const std::filesystem::path &path, std::error_code &error) {
        if (path.filename() == "kept.mp3") {
            error = std::make_error_code(std::errc::permission_denied);
            return;
        }
        std::filesystem::remove(path, error);
    };
    load();
    QSignalSpy failed(&model(), &FileViewModel::deleteFailed);

    EXPECT_FALSE(model().deleteFiles({0, 1}));

    EXPECT_EQ(names(), QStringList{"kept.mp3"});
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(model().showNoFile());
    load();
    EXPECT_EQ(names(), QStringList{"kept.mp3"});
}

TEST_F(OutputList, DeletingRemovesALinkNotItsTarget)
{
    const auto target = makeFile(folder.path() / "target.mp3", 100);
    std::filesystem::create_symlink(target, output() / "link.mp3");
    load();
    EXPECT_TRUE(model().deleteFiles({0}));
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::is_symlink(output() / "link.mp3"));
}

TEST_F(OutputList, MakesOneThumbnailPerFileAndKeepsIt)
{
    makeFile(output() / "a.mp4", 200);
    makeFile(output() / "b.mp4", 100);
    load();
    model().setVisibleRows(0, 1);
    model().setVisibleRows(0, 1);
    ASSERT_TRUE(waitUntil(
        [&] { return !at(1, FileListModel::ThumbnailSourceRole).toUrl().isEmpty(); }, deadlineMs));
    ASSERT_TRUE(waitUntil(
        [&] { return !at(0, FileListModel::ThumbnailSourceRole).toUrl().isEmpty(); }, deadlineMs));
    load();
    model().setVisibleRows(0, 1);
    TarnwickTest::processEventsFor(100);

    EXPECT_EQ(generations, 2);
    const QUrl source = at(0, FileListModel::ThumbnailSourceRole).toUrl();
    const auto identity = Tarnwick::ThumbnailImageProvider::identityOf(
        source.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1));
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->path, qpath(output() / "a.mp4"));
    EXPECT_EQ(cache.find(*identity), QByteArray("png of ") + identity->path.toUtf8());
}

TEST_F(OutputList, RetriesAFailedThumbnailAtTheNextLoadOnly)
{
    makeFile(output() / "bad.mp4", 100);
    load();
    model().setVisibleRows(0, 0);
    ASSERT_TRUE(waitUntil([&] { return generations == 1; }, deadlineMs));
    TarnwickTest::processEventsFor(50);
    model().setVisibleRows(0, -1);
    model().setVisibleRows(0, 0);
    TarnwickTest::processEventsFor(100);
    EXPECT_EQ(generations, 1);

    load();
    model().setVisibleRows(0, 0);
    EXPECT_TRUE(waitUntil([&] { return generations == 2; }, deadlineMs));
}

// An ffmpeg that never ends on its own: writes its process id, then sleeps.
class StuckFFmpeg
{
public:
    explicit StuckFFmpeg(const std::filesystem::path &folder)
        : m_program(folder / "ffmpeg"), m_pids(folder / "pids")
    {
        std::ofstream(m_program) << "#!/bin/sh\necho $$ >> '" << m_pids.string()
                                 << "'\nexec sleep 60\n";
        std::filesystem::permissions(m_program, std::filesystem::perms::owner_all);
        qputenv("TARNWICK_FFMPEG", QFile::encodeName(qpath(m_program)));
    }
    ~StuckFFmpeg() { qunsetenv("TARNWICK_FFMPEG"); }

    std::vector<pid_t> started() const
    {
        std::vector<pid_t> pids;
        std::ifstream lines(m_pids);
        for (pid_t pid = 0; lines >> pid;) {
            pids.push_back(pid);
        }
        return pids;
    }

private:
    std::filesystem::path m_program;
    std::filesystem::path m_pids;
};

TEST_F(OutputList, ClosingKillsTheRunningThumbnailProcesses)
{
    const StuckFFmpeg ffmpeg(folder.path());
    services.makeThumbnail = FileViewModelServices::standard().makeThumbnail;
    makeFile(output() / "a.mp4", 200);
    makeFile(output() / "b.mp4", 100);
    load();
    model().setVisibleRows(0, 1);
    ASSERT_TRUE(waitUntil([&] { return ffmpeg.started().size() == 2; }, deadlineMs));

    QElapsedTimer closing;
    closing.start();
    closeModel();

    EXPECT_LT(closing.elapsed(), Tarnwick::ThumbnailGeneratorHelper::timeLimitMs / 5);
    for (const pid_t pid : ffmpeg.started()) {
        EXPECT_EQ(::kill(pid, 0), -1) << pid;
        EXPECT_EQ(errno, ESRCH) << pid;
    }
}

TEST_F(OutputList, DropsWorkForRowsThatLeftTheScreen)
{
    Gate held;
    gate = &held;
    for (int i = 0; i < 6; ++i) {
        makeFile(output() / ("v" + std::to_string(i) + ".mp4"), 100 - i);
    }
    load();
    model().setVisibleRows(0, 5);
    ASSERT_TRUE(waitUntil([&] { return generations == 2; }, deadlineMs));
    model().setVisibleRows(5, 5);
    held.open();
    ASSERT_TRUE(waitUntil(
        [&] { return !at(5, FileListModel::ThumbnailSourceRole).toUrl().isEmpty(); }, deadlineMs));
    TarnwickTest::processEventsFor(100);
    // The two running ones finish; of the waiting ones only row 5 is still wanted.
    EXPECT_EQ(generations, 3);
}

TEST_F(OutputList, DropsALateThumbnailOfADeletedOrReplacedFile)
{
    Gate held;
    gate = &held;
    const auto deleted = makeFile(output() / "deleted.mp4", 200);
    const auto replaced = makeFile(output() / "replaced.mp4", 100);
    load();
    model().setVisibleRows(0, 1);
    ASSERT_TRUE(waitUntil([&] { return generations == 2; }, deadlineMs));
    ASSERT_TRUE(model().deleteFiles({0}));
    makeFile(replaced, 300, "new export under the old name");
    load();
    held.open();
    TarnwickTest::processEventsFor(200);

    EXPECT_EQ(cache.count(), 0);
    EXPECT_EQ(names(), QStringList{"replaced.mp4"});
}

TEST_F(OutputList, ADeleteDropsTheCachedThumbnail)
{
    const auto file = makeFile(output() / "clip.mp4", 100);
    load();
    model().setVisibleRows(0, 0);
    ASSERT_TRUE(waitUntil([&] { return cache.count() == 1; }, deadlineMs));
    ASSERT_TRUE(model().deleteFiles({0}));
    EXPECT_EQ(cache.count(), 0);
}

TEST_F(OutputList, ALoadRacingADeleteNeverBringsTheRowBack)
{
    makeFile(output() / "a.mp3", 200);
    makeFile(output() / "b.mp3", 100);
    load();
    Gate held;
    listingGate = &held;
    QSignalSpy loaded(&model(), &FileViewModel::filesLoaded);
    // The folder's names are read before the first time is read.
    model().loadFiles();
    ASSERT_TRUE(waitUntil([&] { return held.hasWaiter(); }, deadlineMs));
    EXPECT_TRUE(model().deleteFiles({0}));
    held.open();
    ASSERT_TRUE(loaded.wait(deadlineMs));

    EXPECT_EQ(names(), QStringList{"b.mp3"});
}

TEST_F(OutputList, AFileMadeAgainAfterItsDeleteIsListedByTheNextLoad)
{
    makeFile(output() / "a.mp3", 200);
    makeFile(output() / "b.mp3", 100);
    load();
    ASSERT_EQ(names(), (QStringList{"a.mp3", "b.mp3"}));
    EXPECT_TRUE(model().deleteFiles({0}));
    makeFile(output() / "a.mp3", 200);
    load();

    EXPECT_EQ(names(), (QStringList{"a.mp3", "b.mp3"}));
}

TEST_F(OutputList, TheNewestLoadWins)
{
    makeFile(output() / "a.mp3", 200);
    Gate held;
    listingGate = &held;
    QSignalSpy loaded(&model(), &FileViewModel::filesLoaded);
    model().loadFiles();
    ASSERT_TRUE(waitUntil([&] { return held.hasWaiter(); }, deadlineMs));
    makeFile(output() / "b.mp3", 300);
    held.open();
    model().loadFiles();
    ASSERT_TRUE(loaded.wait(deadlineMs));
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(names(), (QStringList{"b.mp3", "a.mp3"}));
}

TEST_F(OutputList, AReloadTellsWhereTheTopFileWent)
{
    makeFile(output() / "a.mp3", 200);
    makeFile(output() / "b.mp3", 100);
    load();
    model().setVisibleRows(1, 1);
    makeFile(output() / "new.mp3", 300);
    QSignalSpy moved(&model(), &FileViewModel::topRowMoved);
    load();
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.first().first().toInt(), 2);
}

} // namespace
