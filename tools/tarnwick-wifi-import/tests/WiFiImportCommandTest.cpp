#include <TestEnvironment.h>
#include <TestMedia.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using TarnwickTest::TempFolder;
using TarnwickTest::TestMedia;

namespace {

QByteArray readAll(const std::filesystem::path &file)
{
    QFile in(QString::fromStdString(file.string()));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Reads lines from the command until one starts with the prefix.
QString waitForLine(QProcess &command, const QString &prefix)
{
    while (command.canReadLine() || command.waitForReadyRead(20000)) {
        const QString line = QString::fromUtf8(command.readLine()).trimmed();
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size());
        }
    }
    return {};
}

TEST(WiFiImportCommand, HandsBackWhatCurlUploadedWithDigestAtEndOfInput)
{
    TempFolder temp;
    const auto song = TestMedia(temp.path()).mp3Tone("tone.mp3");
    QProcess command;
    command.start(QStringLiteral(TARNWICK_WIFI_IMPORT_EXECUTABLE),
                  {"--bind", "127.0.0.1", "mp3", "mov"});
    ASSERT_TRUE(command.waitForStarted());
    const QString address = waitForLine(command, "address ");
    const QString pin = waitForLine(command, "pin ");
    ASSERT_TRUE(QRegularExpression("^http://127\\.0\\.0\\.1:\\d+/$").match(address).hasMatch())
        << address.toStdString();
    ASSERT_TRUE(QRegularExpression("^\\d{4}$").match(pin).hasMatch());

    QProcess curl;
    curl.start("curl", {"-sS", "--fail", "--digest", "-u", "phone:" + pin, "-F",
                        "files=@" + QString::fromStdString(song.string()), address + "upload"});
    ASSERT_TRUE(curl.waitForFinished(30000));
    ASSERT_EQ(curl.exitCode(), 0) << curl.readAllStandardError().toStdString();

    const QString received = waitForLine(command, "received ");
    ASSERT_FALSE(received.isEmpty());
    EXPECT_TRUE(received.endsWith("/tone.mp3"));
    EXPECT_EQ(readAll(received.toStdString()), readAll(song));
    command.closeWriteChannel();
    EXPECT_EQ(waitForLine(command, "selected "), received);
    ASSERT_TRUE(command.waitForFinished(20000));
    EXPECT_EQ(command.exitCode(), 0);
    EXPECT_FALSE(command.readAllStandardError().contains(pin.toLatin1()));
}

} // namespace
