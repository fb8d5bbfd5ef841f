#include "UrlImportController.h"
#include "DownloadSettings.h"
#include "ProcessingServerProcess.h"
#include "QtWait.h"
#include "TestEnvironment.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace iOS_MediaPicker;
using TarnwickTest::ProcessingServerProcess;

namespace {

constexpr int endTimeoutMs = 20000;
const QString invalidText = QStringLiteral("Invalid URL format.");
const QString unsupportedText =
    QStringLiteral("Unsupported file type. Try again with a different URL.");
const QString notFoundText = QStringLiteral("File not found or no longer available.");

QByteArray fixtureBytes()
{
    QByteArray bytes(40000, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>('a' + i % 23);
    }
    return bytes;
}

// What the screen told its host, in order.
struct HostRecord
{
    QStringList events;
    QList<QUrl> documents;

    void follow(UrlImportController &controller)
    {
        QObject::connect(&controller, &UrlImportController::documentDownloaded,
                         [this](const QUrl &url) {
                             events << QStringLiteral("document");
                             documents << url;
                         });
        QObject::connect(&controller, &UrlImportController::closed,
                         [this] { events << QStringLiteral("closed"); });
    }
};

} // namespace

// The entry's checks decide between the error line and a download; the host
// sees nothing either way.
TEST(UrlImportControllerEntry, ChecksTheAddressBeforeAnyDownload)
{
    struct Row
    {
        const char *text;
        QStringList formats;
        QString error; // empty: the download starts
    };
    const Row rows[] = {
        {"", {"mp3"}, invalidText},
        {"ftp://example.test/a.mp3", {"mp3"}, invalidText},
        {"https:///a.mp3", {"mp3"}, invalidText},
        {"https://example.test/a.mp3 ", {"mp3"}, invalidText},
        {"https://example.test/folder/track", {"mp3"}, unsupportedText},
        {"https://example.test/a.mp3", {".mp3"}, unsupportedText},
        {"https://example.test/a.mp3", {}, unsupportedText},
        {"HTTPS://example.test/A.MP3", {"Mp3"}, {}},
        {"https://example.test/archive.tar.mp4?x=1#y", {"mp4"}, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        UrlImportController controller;
        HostRecord host;
        host.follow(controller);
        controller.setSupportedFileFormats(row.formats);
        controller.setMediaURLString(QString::fromUtf8(row.text));
        controller.setErrorMessage(QStringLiteral("An earlier message"));
        controller.downloadTapped();
        QCoreApplication::processEvents();
        const bool starts = row.error.isEmpty();
        EXPECT_EQ(controller.errorMessage(), starts ? QString() : row.error);
        EXPECT_EQ(controller.isDownloading(), starts);
        EXPECT_EQ(controller.download() != nullptr, starts);
        EXPECT_EQ(controller.mediaURLString(), QString::fromUtf8(row.text));
        EXPECT_TRUE(host.events.isEmpty());
    }
}

TEST(UrlImportControllerEntry, CloseHandsNothingBackAndHappensOnce)
{
    UrlImportController controller;
    HostRecord host;
    host.follow(controller);
    controller.setMediaURLString(QStringLiteral("https://example.test/a.mp3"));
    controller.close();
    controller.close();
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return !host.events.isEmpty(); }, endTimeoutMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(host.events, QStringList{QStringLiteral("closed")});
}

class UrlImportControllerDownload : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_media = std::make_unique<TarnwickTest::TempFolder>();
        QFile fixture(QString::fromStdString(s_media->file("song.mp3").string()));
        ASSERT_TRUE(fixture.open(QIODevice::WriteOnly));
        fixture.write(fixtureBytes());
        fixture.close();
        s_server = std::make_unique<ProcessingServerProcess>(QStringList{
            QStringLiteral("--media-dir"), QString::fromStdString(s_media->path().string())});
        s_server->start();
    }
    static void TearDownTestSuite()
    {
        s_server.reset();
        s_media.reset();
    }
    void SetUp() override
    {
        s_server->clearFaults();
        s_server->clearRequests();
        qputenv(DownloadSettings::probeURLVariable,
                (s_server->baseUrl().toString() + QStringLiteral("/probe")).toUtf8());
        m_host.follow(m_controller);
        m_controller.setSupportedFileFormats({QStringLiteral("mp3")});
        m_controller.setErrorReturnDelayMs(300);
    }
    void TearDown() override
    {
        qputenv(DownloadSettings::probeURLVariable, "http://127.0.0.1:1/probe");
    }

    static QString media(const QString &name)
    {
        return s_server->baseUrl().toString() + QStringLiteral("/media/") + name;
    }
    // The entry's button, then the progress screen coming into view.
    void download(const QString &address)
    {
        m_controller.setMediaURLString(address);
        m_controller.downloadTapped();
        ASSERT_NE(m_controller.download(), nullptr);
        m_controller.download()->startDownload();
    }
    static qsizetype mediaRequests()
    {
        return s_server->requestsTo(QStringLiteral("media")).size();
    }

    static std::unique_ptr<TarnwickTest::TempFolder> s_media;
    static std::unique_ptr<ProcessingServerProcess> s_server;
    UrlImportController m_controller;
    HostRecord m_host;
};

std::unique_ptr<TarnwickTest::TempFolder> UrlImportControllerDownload::s_media;
std::unique_ptr<ProcessingServerProcess> UrlImportControllerDownload::s_server;

TEST_F(UrlImportControllerDownload, HandsTheFileOnOnceThenCloses)
{
    download(media(QStringLiteral("song.mp3")));
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return m_host.events.size() >= 2; }, endTimeoutMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_host.events, (QStringList{QStringLiteral("document"), QStringLiteral("closed")}));
    ASSERT_EQ(m_host.documents.size(), 1);
    QFile file(m_host.documents.first().toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), fixtureBytes());
}

// The progress stays for the delay, then the entry is back with the address
// kept and the message in its line; another press starts a fresh download.
TEST_F(UrlImportControllerDownload, AFailureReturnsToTheEntryAfterTheDelay)
{
    const QString address = media(QStringLiteral("song.mp3"));
    s_server->setFault(QStringLiteral("media"), {.status = 404, .times = 1});
    download(address);
    const QPointer<DownloadInProgressViewModel> first = m_controller.download();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(
        TarnwickTest::waitUntil([&] { return !m_controller.isDownloading(); }, endTimeoutMs));
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_EQ(m_controller.errorMessage(), notFoundText);
    EXPECT_EQ(m_controller.mediaURLString(), address);
    EXPECT_EQ(m_controller.download(), nullptr);
    EXPECT_TRUE(TarnwickTest::waitUntil([&] { return first.isNull(); }, endTimeoutMs));
    EXPECT_TRUE(m_host.events.isEmpty());

    m_controller.downloadTapped();
    EXPECT_EQ(m_controller.errorMessage(), QString());
    ASSERT_NE(m_controller.download(), nullptr);
    m_controller.download()->startDownload();
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return m_host.events.size() >= 2; }, endTimeoutMs));
    EXPECT_EQ(mediaRequests(), 2);
}

TEST_F(UrlImportControllerDownload, AConfirmedCancelClosesWithNothingHandedBack)
{
    s_server->setFault(QStringLiteral("media"), {.delayMs = 3000, .times = 1});
    download(media(QStringLiteral("song.mp3")));
    DownloadInProgressViewModel *engine = m_controller.download();
    engine->cancelTapped();
    EXPECT_TRUE(engine->showCancelAlert());
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_host.events.isEmpty());
    engine->confirmCancel();
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return !m_host.events.isEmpty(); }, endTimeoutMs));
    EXPECT_EQ(m_host.events, QStringList{QStringLiteral("closed")});
    EXPECT_TRUE(m_host.documents.isEmpty());
}

// A failure reported after the screen closed leaves its state alone.
TEST_F(UrlImportControllerDownload, AFailureAfterClosingChangesNothing)
{
    s_server->setFault(QStringLiteral("media"), {.status = 404});
    download(media(QStringLiteral("missing.mp3")));
    m_controller.close();
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return !m_host.events.isEmpty(); }, endTimeoutMs));
    ASSERT_TRUE(TarnwickTest::waitUntil(
        [&] { return !s_server->requestsTo(QStringLiteral("media")).isEmpty(); }, endTimeoutMs));
    // Nothing to wait for: give the answer and the return delay their time.
    TarnwickTest::processEventsFor(m_controller.errorReturnDelayMs() + 1500);
    EXPECT_EQ(m_controller.errorMessage(), QString());
    EXPECT_TRUE(m_controller.isDownloading());
    EXPECT_EQ(m_host.events, QStringList{QStringLiteral("closed")});
}
