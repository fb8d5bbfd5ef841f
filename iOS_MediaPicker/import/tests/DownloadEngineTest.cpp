#include "DownloadInProgressViewModel.h"
#include "DownloadSettings.h"
#include "FilePathManager.h"
#include "ProcessingServerProcess.h"
#include "QtWait.h"
#include "TestEnvironment.h"
#include "TlsFixtureServer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSslConfiguration>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace iOS_MediaPicker;
using TarnwickTest::ProcessingServerProcess;

namespace {

const QString failedText = QStringLiteral("Download failed. Please try again.");
const QString timedOutText = QStringLiteral("Download timed out. Please check your connection.");
const QString serverErrorText = QStringLiteral("Server error. Please try again later.");
const QString spaceText = QStringLiteral("Not enough free disk space for this file.");
constexpr int endTimeoutMs = 20000;

// What the engine told its host.
struct Outcome
{
    std::optional<QUrl> completed;
    std::optional<QString> error;
    int cancels = 0;
    int calls() const { return (completed ? 1 : 0) + (error ? 1 : 0) + cancels; }
};

QByteArray pattern(qint64 size)
{
    QByteArray bytes(size, '\0');
    for (qint64 i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>('a' + i % 26);
    }
    return bytes;
}

QStringList downloadedFiles()
{
    return QDir(FilePathManager::downloadedFilesDirectory())
        .entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class DownloadEngineTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_media = std::make_unique<TarnwickTest::TempFolder>();
        QFile fixture(QString::fromStdString(s_media->file("fixture.mp3").string()));
        ASSERT_TRUE(fixture.open(QIODevice::WriteOnly));
        fixture.write(pattern(50000));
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
        probeUp();
    }
    void TearDown() override
    {
        m_engine.reset();
        qputenv(DownloadSettings::probeURLVariable, "http://127.0.0.1:1/probe");
        qunsetenv(DownloadSettings::idleTimeoutVariable);
    }

    static QUrl media(const QString &pathAndQuery)
    {
        return QUrl(s_server->baseUrl().toString() + QStringLiteral("/media/") + pathAndQuery);
    }
    static void probeUp()
    {
        qputenv(DownloadSettings::probeURLVariable,
                (s_server->baseUrl().toString() + QStringLiteral("/probe")).toUtf8());
    }
    // The probe still reaches the stand-in (so its requests are counted),
    // which answers it 503.
    static void probeDown()
    {
        probeUp();
        s_server->setFault(QStringLiteral("probe"), {.status = 503});
    }
    static qsizetype probes() { return s_server->requestsTo(QStringLiteral("probe")).size(); }

    DownloadInProgressViewModel &start(const QUrl &url)
    {
        m_engine = std::make_unique<DownloadInProgressViewModel>(
            url, [this](const QUrl &file) { m_outcome.completed = file; },
            [this] { ++m_outcome.cancels; },
            [this](const QString &message) { m_outcome.error = message; });
        m_engine->startDownload();
        return *m_engine;
    }
    bool waitForEnd(int timeoutMs = endTimeoutMs)
    {
        return TarnwickTest::waitUntil([this] { return m_outcome.calls() > 0; }, timeoutMs);
    }
    bool waitForBytes()
    {
        return TarnwickTest::waitUntil([this] { return m_engine->uiSnapshot()->hasStarted(); },
                                       endTimeoutMs);
    }

    static std::unique_ptr<TarnwickTest::TempFolder> s_media;
    static std::unique_ptr<ProcessingServerProcess> s_server;
    std::unique_ptr<DownloadInProgressViewModel> m_engine;
    Outcome m_outcome;
};

std::unique_ptr<TarnwickTest::TempFolder> DownloadEngineTest::s_media;
std::unique_ptr<ProcessingServerProcess> DownloadEngineTest::s_server;

TEST_F(DownloadEngineTest, StoresTheFileUnderTheAddressName)
{
    start(media(QStringLiteral("fixture.mp3?x=1#frag")));
    ASSERT_TRUE(waitForEnd());
    ASSERT_TRUE(m_outcome.completed) << m_outcome.error.value_or(QString()).toStdString();
    const QString path = m_outcome.completed->toLocalFile();
    EXPECT_EQ(path, QDir(FilePathManager::downloadedFilesDirectory()).filePath("fixture.mp3"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), pattern(50000));
    EXPECT_EQ(downloadedFiles(), QStringList{QStringLiteral("fixture.mp3")});
    EXPECT_EQ(probes(), 0);
}

TEST_F(DownloadEngineTest, OutsideNamesStayInTheDownloadsFolder)
{
    const std::pair<const char *, const char *> rows[] = {
        {"..%2F..%2Fx.mp3?bytes=10", "x.mp3"},
        {".mp3?bytes=10", "download.mp3"},
        {"a%5C..%5Cb.mp3?bytes=10", "b.mp3"},
    };
    for (const auto &[path, name] : rows) {
        m_outcome = {};
        start(media(QString::fromLatin1(path)));
        ASSERT_TRUE(waitForEnd()) << path;
        ASSERT_TRUE(m_outcome.completed) << path;
        EXPECT_EQ(QFileInfo(m_outcome.completed->toLocalFile()).fileName(),
                  QString::fromLatin1(name));
        EXPECT_EQ(QFileInfo(m_outcome.completed->toLocalFile()).absolutePath(),
                  FilePathManager::downloadedFilesDirectory());
        EXPECT_TRUE(QDir(FilePathManager::libraryDirectory()).entryList({"*.mp3"}).isEmpty());
    }
}

TEST_F(DownloadEngineTest, AnswerWithoutLengthGrowsOnlyTheDownloadedSize)
{
    auto &engine = start(media(QStringLiteral("song.mp3?bytes=200000&nolength&rate=200000")));
    ASSERT_TRUE(waitForBytes());
    ASSERT_TRUE(TarnwickTest::waitUntil(
        [&engine] { return engine.uiSnapshot()->downloadedSize() > 0; }, endTimeoutMs));
    EXPECT_FALSE(engine.uiSnapshot()->totalSizeKnown());
    EXPECT_EQ(engine.uiSnapshot()->progress(), 0);
    EXPECT_EQ(engine.uiSnapshot()->totalSize(), 0);
    ASSERT_TRUE(waitForEnd());
    ASSERT_TRUE(m_outcome.completed);
    EXPECT_EQ(QFileInfo(m_outcome.completed->toLocalFile()).size(), 200000);
}

TEST_F(DownloadEngineTest, FailuresLeaveNothingBehind)
{
    struct Row
    {
        const char *description;
        int status;
        QString query;
        QString expected;
    };
    const Row rows[] = {
        {"400", 400, {}, failedText},
        {"401", 401, {}, QStringLiteral("You are not authorized to download this file.")},
        {"403", 403, {}, QStringLiteral("Access to this file is forbidden.")},
        {"404", 404, {}, QStringLiteral("File not found or no longer available.")},
        {"408", 408, {}, timedOutText},
        {"504", 504, {}, timedOutText},
        {"503", 503, {}, serverErrorText},
        {"410 is no pick", 410, {}, failedText},
        {"429 is no pick", 429, {}, failedText},
        {"redirect to file:", 0, QStringLiteral("?redirect=file:///etc/hostname"), failedText},
        {"redirect to data:", 0, QStringLiteral("?redirect=data:text/plain,hi"), failedText},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.description);
        m_outcome = {};
        s_server->clearFaults();
        if (row.status) {
            s_server->setFault(QStringLiteral("media"), {.status = row.status});
        }
        start(media(QStringLiteral("status.mp3") +
                    (row.query.isEmpty() ? QStringLiteral("?bytes=1000") : row.query)));
        ASSERT_TRUE(waitForEnd());
        EXPECT_EQ(m_outcome.error, row.expected);
        EXPECT_EQ(m_outcome.calls(), 1);
        EXPECT_TRUE(downloadedFiles().isEmpty()) << downloadedFiles().join(' ').toStdString();
    }
    EXPECT_EQ(probes(), 0);
}

TEST_F(DownloadEngineTest, StallPastTheIdleTimeOutIsATimeOutWithoutProbe)
{
    qputenv(DownloadSettings::idleTimeoutVariable, "1");
    start(media(QStringLiteral("slow.mp3?bytes=100000&stall_after=1000")));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_outcome.error, timedOutText);
    EXPECT_EQ(probes(), 0);
    EXPECT_TRUE(downloadedFiles().isEmpty());
}

TEST_F(DownloadEngineTest, DroppedTransferWithProbeUpIsAServerError)
{
    start(media(QStringLiteral("drop.mp3?bytes=100000&drop_after=1000")));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_outcome.error, serverErrorText);
    EXPECT_EQ(probes(), 1);
    EXPECT_TRUE(downloadedFiles().isEmpty());
}

TEST_F(DownloadEngineTest, ClaimedLengthAboveTheBodyKeepsNothing)
{
    start(media(QStringLiteral("claim.mp3?bytes=1000&claim=100000")));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_outcome.error, serverErrorText);
    EXPECT_TRUE(downloadedFiles().isEmpty());
}

TEST_F(DownloadEngineTest, LengthBeyondFreeSpaceWritesNothing)
{
    start(media(QStringLiteral("huge.mp3?bytes=100000&claim=1000000000000000")));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_outcome.error, spaceText);
    EXPECT_TRUE(downloadedFiles().isEmpty());
    EXPECT_EQ(probes(), 0);
}

TEST_F(DownloadEngineTest, OfflineThenRetryWhileOfflineThenBack)
{
    probeDown();
    s_server->setFault(QStringLiteral("media"), {.drop = true, .times = 1});
    auto &engine = start(media(QStringLiteral("retry.mp3?bytes=5000")));
    ASSERT_TRUE(TarnwickTest::waitUntil([&engine] { return !engine.isReachable(); }, endTimeoutMs));
    EXPECT_EQ(m_outcome.calls(), 0);
    EXPECT_TRUE(downloadedFiles().isEmpty());

    engine.retryDownload();
    ASSERT_TRUE(TarnwickTest::waitUntil([] { return probes() == 2; }, endTimeoutMs));
    TarnwickTest::processEventsFor(200);
    EXPECT_FALSE(engine.isReachable());
    EXPECT_EQ(m_outcome.calls(), 0);

    s_server->clearFaults();
    engine.retryDownload();
    ASSERT_TRUE(waitForEnd());
    EXPECT_TRUE(engine.isReachable());
    ASSERT_TRUE(m_outcome.completed);
    EXPECT_EQ(QFileInfo(m_outcome.completed->toLocalFile()).size(), 5000);
}

TEST_F(DownloadEngineTest, CancelAsksFirstWhileOnline)
{
    auto &engine = start(media(QStringLiteral("c.mp3?bytes=2000000&rate=100000")));
    ASSERT_TRUE(waitForBytes());
    engine.cancelTapped();
    EXPECT_TRUE(engine.showCancelAlert());
    engine.setShowCancelAlert(false); // "No"
    const double before = engine.uiSnapshot()->downloadedSize();
    ASSERT_TRUE(TarnwickTest::waitUntil(
        [&engine, before] { return engine.uiSnapshot()->downloadedSize() > before; },
        endTimeoutMs));
    EXPECT_EQ(m_outcome.calls(), 0);

    engine.cancelTapped();
    engine.confirmCancel(); // "Yes"
    EXPECT_EQ(m_outcome.cancels, 1);
    EXPECT_FALSE(engine.showCancelAlert());
    EXPECT_FALSE(engine.uiSnapshot()->hasStarted());
    ASSERT_TRUE(TarnwickTest::waitUntil([] { return downloadedFiles().isEmpty(); }, endTimeoutMs));
    TarnwickTest::processEventsFor(300);
    EXPECT_EQ(m_outcome.calls(), 1);
    EXPECT_EQ(probes(), 0);
}

TEST_F(DownloadEngineTest, CancelWhileOfflineNeedsNoConfirmation)
{
    probeDown();
    auto &engine = start(media(QStringLiteral("o.mp3?bytes=100000&drop_after=100")));
    ASSERT_TRUE(TarnwickTest::waitUntil([&engine] { return !engine.isReachable(); }, endTimeoutMs));
    engine.cancelTapped();
    EXPECT_FALSE(engine.showCancelAlert());
    EXPECT_EQ(m_outcome.cancels, 1);
    EXPECT_EQ(m_outcome.calls(), 1);
}

TEST_F(DownloadEngineTest, DestroyedMidTransferSendsNothing)
{
    start(media(QStringLiteral("d.mp3?bytes=2000000&rate=100000")));
    ASSERT_TRUE(waitForBytes());
    ASSERT_FALSE(downloadedFiles().isEmpty()) << "the body streams into a .part file";
    m_engine.reset();
    EXPECT_TRUE(downloadedFiles().isEmpty());
    TarnwickTest::processEventsFor(300);
    EXPECT_EQ(m_outcome.calls(), 0);
    EXPECT_EQ(probes(), 0);
}

TEST_F(DownloadEngineTest, TakenDestinationIsAFailureNotAPick)
{
    auto &engine = start(media(QStringLiteral("taken.mp3?bytes=300000&rate=300000")));
    ASSERT_TRUE(waitForBytes());
    const QString taken = QDir(engine.destinationFolder()).filePath("taken.mp3");
    QFile other(taken);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("someone else's");
    other.close();
    ASSERT_TRUE(waitForEnd());
    EXPECT_FALSE(m_outcome.completed);
    EXPECT_EQ(m_outcome.error, failedText);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("someone else's"));
    EXPECT_EQ(downloadedFiles(), QStringList{QStringLiteral("taken.mp3")});
}

TEST_F(DownloadEngineTest, SnapshotCopiesFiveTimesASecondAfterTheFirstByte)
{
    s_server->setFault(QStringLiteral("media"), {.delayMs = 700, .times = 1});
    auto &engine = start(media(QStringLiteral("s.mp3?bytes=400000&rate=200000")));
    QSignalSpy copies(&engine, &DownloadInProgressViewModel::uiSnapshotChanged);
    TarnwickTest::processEventsFor(500);
    EXPECT_EQ(copies.count(), 0) << "nothing is copied before the first byte";
    EXPECT_FALSE(engine.uiSnapshot()->hasStarted());
    EXPECT_EQ(engine.uiSnapshot()->downloadedSize(), 0);
    ASSERT_TRUE(waitForBytes());
    const qsizetype atFirstByte = copies.count();
    TarnwickTest::processEventsFor(1000);
    const qsizetype perSecond = copies.count() - atFirstByte;
    EXPECT_GE(perSecond, 3);
    EXPECT_LE(perSecond, 7);
    EXPECT_TRUE(engine.uiSnapshot()->totalSizeKnown());
    EXPECT_GT(engine.uiSnapshot()->progress(), 0);
    EXPECT_NEAR(engine.uiSnapshot()->totalSize(), 400000.0 / 1024 / 1024, 1e-9);
}

TEST_F(DownloadEngineTest, EachStartEmptiesTheDownloadsFolder)
{
    start(media(QStringLiteral("first.mp3?bytes=100")));
    ASSERT_TRUE(waitForEnd());
    ASSERT_TRUE(m_outcome.completed);
    m_outcome = {};
    start(media(QStringLiteral("second.mp3?bytes=100")));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(downloadedFiles(), QStringList{QStringLiteral("second.mp3")});
}

// https from a server whose certificate only this test trusts.
class DownloadTlsTest : public DownloadEngineTest
{
protected:
    void SetUp() override
    {
        DownloadEngineTest::SetUp();
        m_tls = std::make_unique<TlsFixtureServer>(m_folder.path());
        const QByteArray down = "HTTP/1.1 302 Found\r\nLocation: " +
                                media(QStringLiteral("plain.mp3?bytes=10")).toEncoded() +
                                "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        m_tls->answer(QStringLiteral("/ok.mp3"), "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n"
                                                 "Connection: close\r\n\r\nhello");
        m_tls->answer(QStringLiteral("/down.mp3"), down);
    }
    void TearDown() override
    {
        QSslConfiguration::setDefaultConfiguration(m_original);
        DownloadEngineTest::TearDown();
    }
    void trustFixture()
    {
        QSslConfiguration trusting = m_original;
        trusting.addCaCertificate(m_tls->certificate());
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    QUrl https(const char *path) const
    {
        return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_tls->port()).arg(path));
    }

    TarnwickTest::TempFolder m_folder;
    std::unique_ptr<TlsFixtureServer> m_tls;
    const QSslConfiguration m_original = QSslConfiguration::defaultConfiguration();
};

TEST_F(DownloadTlsTest, TrustedHttpsDownloads)
{
    trustFixture();
    start(https("/ok.mp3"));
    ASSERT_TRUE(waitForEnd());
    ASSERT_TRUE(m_outcome.completed) << m_outcome.error.value_or(QString()).toStdString();
    QFile file(m_outcome.completed->toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("hello"));
}

TEST_F(DownloadTlsTest, RedirectFromHttpsDownToHttpIsRefused)
{
    trustFixture();
    start(https("/down.mp3"));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_outcome.error, failedText);
    EXPECT_TRUE(downloadedFiles().isEmpty());
    EXPECT_TRUE(s_server->requestsTo(QStringLiteral("media")).isEmpty());
}

TEST_F(DownloadTlsTest, UntrustedCertificateIsNeverIgnored)
{
    start(https("/ok.mp3"));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_outcome.error, serverErrorText);
    EXPECT_TRUE(downloadedFiles().isEmpty());
}
