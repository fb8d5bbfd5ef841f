#include "ProcessingServerProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct CommandRun
{
    int exitCode = -1;
    QStringList lines;
};

// Runs the command with the probe aimed at probeURL.
CommandRun download(const QUrl &url, const QString &probeURL)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TARNWICK_PROBE_URL"), probeURL);
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral(TARNWICK_DOWNLOAD_EXECUTABLE), {url.toString()});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)};
}

} // namespace

class TarnwickDownloadTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_server = std::make_unique<TarnwickTest::ProcessingServerProcess>();
        s_server->start();
    }
    static void TearDownTestSuite() { s_server.reset(); }
    static QUrl media(const QString &pathAndQuery)
    {
        return QUrl(s_server->baseUrl().toString() + QStringLiteral("/media/") + pathAndQuery);
    }
    static QString probeUp() { return s_server->baseUrl().toString() + QStringLiteral("/probe"); }

    static std::unique_ptr<TarnwickTest::ProcessingServerProcess> s_server;
};

std::unique_ptr<TarnwickTest::ProcessingServerProcess> TarnwickDownloadTest::s_server;

TEST_F(TarnwickDownloadTest, PrintsProgressThenTheStoredFile)
{
    const CommandRun run =
        download(media(QStringLiteral("song.mp3?bytes=400000&rate=400000")), probeUp());
    ASSERT_EQ(run.exitCode, 0) << run.lines.join('\n').toStdString();
    ASSERT_GE(run.lines.size(), 2);
    EXPECT_TRUE(run.lines.first().startsWith(QStringLiteral("progress ")));
    const QFileInfo stored(run.lines.last());
    EXPECT_TRUE(stored.isAbsolute());
    EXPECT_EQ(stored.fileName(), QStringLiteral("song.mp3"));
    EXPECT_EQ(stored.dir().dirName(), QStringLiteral("Picker_Downloaded_Files"));
    EXPECT_EQ(stored.size(), 400000);
}

TEST_F(TarnwickDownloadTest, FailuresEndWithTheirMessage)
{
    const std::tuple<QString, QString, QString> rows[] = {
        {QStringLiteral("gone.mp3?redirect=file:///etc/hostname"), probeUp(),
         QStringLiteral("Download failed. Please try again.")},
        {QStringLiteral("cut.mp3?bytes=100000&drop_after=10"), probeUp(),
         QStringLiteral("Server error. Please try again later.")},
        {QStringLiteral("cut.mp3?bytes=100000&drop_after=10"),
         QStringLiteral("http://127.0.0.1:1/probe"),
         QStringLiteral("No Internet connection. Please try again.")},
    };
    for (const auto &[path, probe, message] : rows) {
        const CommandRun run = download(media(path), probe);
        EXPECT_EQ(run.exitCode, 1) << path.toStdString();
        ASSERT_FALSE(run.lines.isEmpty()) << path.toStdString();
        EXPECT_EQ(run.lines.last(), message);
    }
}
