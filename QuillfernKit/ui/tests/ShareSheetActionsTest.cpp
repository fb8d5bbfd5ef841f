#include "ShareSheetActions.h"
#include "FakeDesktopPortal.h"
#include "FakeFileManager.h"
#include "PrivateSessionBus.h"
#include "QtWait.h"
#include "TestEnvironment.h"
#include "UrlRecorder.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/stat.h>

using QuillfernKit::ShareSheetActions;
using Route = QuillfernKit::ShareSheetActions::Route;
using namespace TarnwickTest;

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString fileManagerService = QStringLiteral("org.freedesktop.FileManager1");

QUrl urlOf(const std::filesystem::path &path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

std::filesystem::path writeFile(const TempFolder &folder, const std::string &name)
{
    std::ofstream(folder.file(name)) << "bytes of " << name;
    return folder.file(name);
}

// Share actions talking to a bus of the test's own, with the fake services
// the test puts on it.
class ShareSheetActionsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.isConnected());
        actions.setConnection(bus.client());
    }

    void offer(QObject *service, const QString &name, const QString &path)
    {
        ASSERT_TRUE(bus.services().registerObject(
            path, service, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        ASSERT_TRUE(bus.services().registerService(name));
    }

    Route finishedRoute(QSignalSpy &spy)
    {
        EXPECT_TRUE(waitUntil([&] { return !spy.isEmpty(); }, 10000));
        return spy.isEmpty() ? Route::Nothing : spy.first().first().value<Route>();
    }

    Route openWith(const QUrl &file)
    {
        QSignalSpy spy(&actions, &ShareSheetActions::openWithFinished);
        actions.openWith(file);
        return finishedRoute(spy);
    }

    Route showInFolder(const QList<QUrl> &files)
    {
        QSignalSpy spy(&actions, &ShareSheetActions::showInFolderFinished);
        actions.showInFolder(files);
        return finishedRoute(spy);
    }

    PrivateSessionBus bus;
    ShareSheetActions actions;
    UrlRecorder defaultHandler;
    TempFolder folder;
};

TEST_F(ShareSheetActionsTest, OpenWithHandsThePortalAReadOnlyDescriptorAndAsks)
{
    FakeDesktopPortal portal(FakeDesktopPortal::Answer::Request);
    offer(&portal, portalService, QStringLiteral("/org/freedesktop/portal/desktop"));
    const auto song = writeFile(folder, "song one.mp3");

    EXPECT_EQ(openWith(urlOf(song)), Route::Service);

    ASSERT_EQ(portal.calls().size(), 1);
    const auto &call = portal.calls().first();
    EXPECT_EQ(call.openedPath.toStdString(), song.string());
    EXPECT_EQ(call.accessMode, O_RDONLY);
    EXPECT_EQ(call.options.value(QStringLiteral("ask")), QVariant(true));
    EXPECT_TRUE(defaultHandler.opened().isEmpty());
}

TEST_F(ShareSheetActionsTest, OpenWithUsesTheDefaultHandlerOnlyWithoutAPortal)
{
    struct Case
    {
        const char *what;
        std::optional<FakeDesktopPortal::Answer> portal;
        Route route;
        bool defaultHandlerOpens;
    };
    const Case cases[] = {
        {"no portal", std::nullopt, Route::Fallback, true},
        {"the user cancels the portal's question", FakeDesktopPortal::Answer::RequestThenCancel,
         Route::Service, false},
        {"the portal refuses", FakeDesktopPortal::Answer::Refuse, Route::Nothing, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PrivateSessionBus caseBus;
        ASSERT_TRUE(caseBus.isConnected());
        ShareSheetActions caseActions;
        caseActions.setConnection(caseBus.client());
        UrlRecorder handler;
        std::optional<FakeDesktopPortal> portal;
        if (c.portal) {
            portal.emplace(*c.portal);
            ASSERT_TRUE(
                caseBus.services().registerObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                  &*portal, QDBusConnection::ExportAllSlots));
            ASSERT_TRUE(caseBus.services().registerService(portalService));
        }
        const QUrl song = urlOf(writeFile(folder, "song.mp3"));
        QSignalSpy spy(&caseActions, &ShareSheetActions::openWithFinished);

        caseActions.openWith(song);

        EXPECT_EQ(finishedRoute(spy), c.route);
        EXPECT_EQ(handler.opened(), c.defaultHandlerOpens ? QList<QUrl>{song} : QList<QUrl>{});
        EXPECT_EQ(portal ? portal->calls().size() : 0, c.portal ? 1 : 0);
    }
}

TEST_F(ShareSheetActionsTest, OpenWithAppliesOnlyToOneRegularFile)
{
    const auto song = writeFile(folder, "song.mp3");
    const auto other = writeFile(folder, "other.mp3");
    std::filesystem::create_symlink(song, folder.file("link.mp3"));
    std::filesystem::create_symlink(folder.file("gone.mp3"), folder.file("dangling.mp3"));
    std::filesystem::create_directory(folder.file("folder.mp4"));
    ASSERT_EQ(mkfifo(folder.file("pipe.mp3").c_str(), 0600), 0);
    struct Case
    {
        const char *what;
        QList<QUrl> files;
        bool applies;
    };
    const Case cases[] = {
        {"a regular file", {urlOf(song)}, true},
        {"a link to a regular file", {urlOf(folder.file("link.mp3"))}, true},
        {"two files", {urlOf(song), urlOf(other)}, false},
        {"no file", {}, false},
        {"a folder", {urlOf(folder.file("folder.mp4"))}, false},
        {"a dangling link", {urlOf(folder.file("dangling.mp3"))}, false},
        {"a FIFO", {urlOf(folder.file("pipe.mp3"))}, false},
        {"a web address", {QUrl(QStringLiteral("https://example.org/a.mp3"))}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShareSheetActions::canOpenWith(c.files), c.applies);
    }
}

TEST_F(ShareSheetActionsTest, OpenWithNeverOpensAFifo)
{
    FakeDesktopPortal portal(FakeDesktopPortal::Answer::Request);
    offer(&portal, portalService, QStringLiteral("/org/freedesktop/portal/desktop"));
    ASSERT_EQ(mkfifo(folder.file("pipe.mp3").c_str(), 0600), 0);

    EXPECT_EQ(openWith(urlOf(folder.file("pipe.mp3"))), Route::Nothing);

    EXPECT_TRUE(portal.calls().isEmpty());
    EXPECT_TRUE(defaultHandler.opened().isEmpty());
}

TEST_F(ShareSheetActionsTest, ShowInFolderAsksTheFileManagerForEveryFileInOrder)
{
    FakeFileManager fileManager;
    offer(&fileManager, fileManagerService, QStringLiteral("/org/freedesktop/FileManager1"));
    const QList<QList<QUrl>> lists = {
        {urlOf(writeFile(folder, "one #1.mp3"))},
        {urlOf(writeFile(folder, "b.mp3")), urlOf(writeFile(folder, "a.mp3"))},
    };
    for (const auto &files : lists) {
        SCOPED_TRACE(files.size());
        EXPECT_EQ(showInFolder(files), Route::Service);
        ASSERT_FALSE(fileManager.calls().isEmpty());
        QStringList expected;
        for (const QUrl &file : files) {
            expected.append(QString::fromLatin1(file.toEncoded()));
        }
        EXPECT_EQ(fileManager.calls().last().uris, expected);
        EXPECT_EQ(fileManager.calls().last().startupId, QString());
    }
    EXPECT_EQ(fileManager.calls().first().uris.first().contains(QStringLiteral("%20%231")), true);
    EXPECT_TRUE(defaultHandler.opened().isEmpty());
}

TEST_F(ShareSheetActionsTest, ShowInFolderWithoutAFileManagerOpensTheFirstFilesFolder)
{
    std::filesystem::create_directory(folder.file("first"));
    std::filesystem::create_directory(folder.file("second"));
    const QList<QUrl> files = {urlOf(writeFile(folder, "first/a.mp3")),
                               urlOf(writeFile(folder, "second/b.mp3"))};

    EXPECT_EQ(showInFolder(files), Route::Fallback);

    EXPECT_EQ(defaultHandler.opened(), QList<QUrl>{urlOf(folder.file("first"))});
}

TEST_F(ShareSheetActionsTest, CopyFilesPutsEveryFileOnTheClipboard)
{
    const QList<QList<QUrl>> lists = {
        {urlOf(writeFile(folder, "a song #1.mp3"))},
        {urlOf(writeFile(folder, "b.mp3")), urlOf(writeFile(folder, "a.mp3"))},
    };
    for (const auto &files : lists) {
        SCOPED_TRACE(files.size());
        actions.copyFiles(files);

        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        QByteArray uriList;
        QByteArray copied = "copy";
        for (const QUrl &file : files) {
            uriList += file.toEncoded() + "\r\n";
            copied += "\n" + file.toEncoded();
        }
        EXPECT_EQ(data->data(QStringLiteral("text/uri-list")), uriList);
        EXPECT_EQ(data->data(QStringLiteral("x-special/gnome-copied-files")), copied);
        EXPECT_EQ(data->urls(), files);
    }
}

} // namespace
