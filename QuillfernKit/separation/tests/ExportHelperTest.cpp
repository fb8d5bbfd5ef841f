#include "ExportHelper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace QuillfernKit;

namespace {

class ExportHelperTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_work = m_folder.path();
        QDir(*ExportHelper::getOutputFilesDirectoryURL()).removeRecursively();
    }
    void TearDown() override
    {
        QDir(*ExportHelper::getOutputFilesDirectoryURL()).removeRecursively();
    }

    QString produced(const QString &name, const QByteArray &content)
    {
        const QString path = m_work + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    struct Outcome
    {
        int calls = 0;
        bool success = false;
        std::optional<QString> path;
    };

    Outcome save(const QString &input, const QString &exported, ExportOperationType operation,
                 const QDateTime &time)
    {
        Outcome outcome;
        ExportHelper::doLocalSaveTask(
            input, exported, m_work + "/ignored", operation,
            [&](bool success, const std::optional<QString> &path) {
                ++outcome.calls;
                outcome.success = success;
                outcome.path = path;
            },
            [time] { return time; });
        return outcome;
    }

    static QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_folder;
    QString m_work;
};

const QDateTime stampTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123));

} // namespace

TEST_F(ExportHelperTest, NamesAfterThePickedFileAndNeverOverwrites)
{
    const QString folder = *ExportHelper::getOutputFilesDirectoryURL();
    EXPECT_EQ(folder,
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/OUTPUT");

    const Outcome first = save("/music/My Song.wav", produced("stem.mp3", "vocal"),
                               ExportOperationType::COPY, stampTime);
    EXPECT_EQ(first.calls, 1);
    ASSERT_TRUE(first.success);
    EXPECT_EQ(*first.path, folder + "/My Song.mp3");

    const Outcome second = save("/music/My Song.wav", produced("music.mp3", "music"),
                                ExportOperationType::MOVE, stampTime);
    ASSERT_TRUE(second.success);
    EXPECT_EQ(*second.path, folder + "/My Song_20240305_140709123.mp3");
    EXPECT_EQ(contentOf(folder + "/My Song.mp3"), "vocal");
    EXPECT_EQ(contentOf(*second.path), "music");

    // The same millisecond again: the stamped name exists too, so the next
    // millisecond's name is taken, and nothing is replaced.
    const QString third = produced("again.mp3", "third");
    const Outcome clash = save("/music/My Song.wav", third, ExportOperationType::MOVE, stampTime);
    EXPECT_EQ(clash.calls, 1);
    ASSERT_TRUE(clash.success);
    EXPECT_EQ(*clash.path, folder + "/My Song_20240305_140709124.mp3");
    EXPECT_EQ(contentOf(*second.path), "music");
    EXPECT_EQ(contentOf(*clash.path), "third");
    EXPECT_FALSE(QFileInfo::exists(third));

    const QString fourth = produced("fourth.mp3", "fourth");
    const Outcome copyClash =
        save("/music/My Song.wav", fourth, ExportOperationType::COPY, stampTime);
    ASSERT_TRUE(copyClash.success);
    EXPECT_EQ(*copyClash.path, folder + "/My Song_20240305_140709125.mp3");
    EXPECT_EQ(contentOf(*second.path), "music");
    EXPECT_EQ(contentOf(*clash.path), "third");
    EXPECT_EQ(contentOf(folder + "/My Song.mp3"), "vocal");
}

TEST_F(ExportHelperTest, GivesUpWhenEveryStampedNameOfASecondIsTaken)
{
    const QString folder = *ExportHelper::getOutputFilesDirectoryURL();
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto occupy = [&](const QString &name) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    };
    occupy("take.mp3");
    for (int step = 0; step < ExportHelper::stampAttempts; ++step) {
        occupy(ExportHelper::stampedName("take.mp3", stampTime.addMSecs(step)));
    }
    const QString late = produced("late.mp3", "late");
    const Outcome full = save("/x/take.wav", late, ExportOperationType::MOVE, stampTime);
    EXPECT_EQ(full.calls, 1);
    EXPECT_FALSE(full.success);
    EXPECT_TRUE(QFileInfo::exists(late));
    EXPECT_EQ(contentOf(folder + "/take_20240305_140710122.mp3"), "kept");
    EXPECT_FALSE(QFileInfo::exists(folder + "/take_20240305_140710123.mp3"));

    // One name more is free once the last stamped one goes.
    QFile::remove(folder + "/take_20240305_140710122.mp3");
    const Outcome last = save("/x/take.wav", late, ExportOperationType::MOVE, stampTime);
    ASSERT_TRUE(last.success);
    EXPECT_EQ(*last.path, folder + "/take_20240305_140710122.mp3");
}

TEST_F(ExportHelperTest, MoveAndCopyTreatSourceAndDatesDifferently)
{
    const QString moved = produced("a.mov", "video");
    const QDateTime old = QDateTime::currentDateTime().addDays(-10);
    {
        QFile file(moved);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFile::FileModificationTime));
    }
    const Outcome move = save("/x/clip.mp4", moved, ExportOperationType::MOVE, stampTime);
    ASSERT_TRUE(move.success);
    EXPECT_FALSE(QFileInfo::exists(moved));
    EXPECT_EQ(QFileInfo(*move.path).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());

    const QString copied = produced("b.m4a", "audio");
    const QDateTime now = QDateTime::currentDateTime();
    const Outcome copy = save("/x/voice.aac", copied, ExportOperationType::COPY, now);
    ASSERT_TRUE(copy.success);
    EXPECT_TRUE(QFileInfo::exists(copied));
    EXPECT_TRUE(copy.path->endsWith("/OUTPUT/voice.m4a"));
    EXPECT_EQ(QFileInfo(*copy.path).lastModified().toSecsSinceEpoch(), now.toSecsSinceEpoch());
}

TEST_F(ExportHelperTest, FailuresCompleteOnceWithoutAFile)
{
    EXPECT_EQ(ExportHelper::targetName("/x/My Song.wav", "/w/noextension"), "My Song.");
    const Outcome missing =
        save("/x/a.wav", m_work + "/gone.mp3", ExportOperationType::COPY, stampTime);
    EXPECT_EQ(missing.calls, 1);
    EXPECT_FALSE(missing.success);

    const QString folder = *ExportHelper::getOutputFilesDirectoryURL();
    QDir(folder).removeRecursively();
    QDir().mkpath(QFileInfo(folder).path());
    {
        QFile plain(folder);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    const Outcome blocked =
        save("/x/a.wav", produced("s.mp3", "x"), ExportOperationType::MOVE, stampTime);
    EXPECT_EQ(blocked.calls, 1);
    EXPECT_FALSE(blocked.success);
    EXPECT_TRUE(QFileInfo::exists(m_work + "/s.mp3"));
    QFile::remove(folder);
}
