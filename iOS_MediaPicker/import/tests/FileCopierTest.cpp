#include "FileCopier.h"
#include "QtWait.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace iOS_MediaPicker;

namespace {

QString makeFile(const TarnwickTest::TempFolder &folder, const std::string &name, qint64 size)
{
    const QString path = QString::fromStdString(folder.file(name).string());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray block(1024 * 1024, '\0');
    for (int i = 0; i < block.size(); ++i) {
        block[i] = static_cast<char>(i * 7 + 3);
    }
    for (qint64 written = 0; written < size; written += block.size()) {
        file.write(block.constData(), std::min<qint64>(block.size(), size - written));
    }
    return path;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class FileCopierTest : public testing::Test
{
protected:
    QString target(const char *name) const
    {
        return QString::fromStdString(m_out.file(name).string());
    }
    QStringList outFiles() const
    {
        return QDir(QString::fromStdString(m_out.path().string()))
            .entryList(QDir::Files | QDir::Hidden);
    }

    TarnwickTest::TempFolder m_in;
    TarnwickTest::TempFolder m_out;
};

TEST_F(FileCopierTest, CopiesWithProgressToTheEnd)
{
    const QString source = makeFile(m_in, "clip.mp4", 20 * 1024 * 1024 + 17);
    FileCopier copier(source, target("clip.mp4"));
    QSignalSpy progress(&copier, &FileCopier::progressChanged);
    QSignalSpy finished(&copier, &FileCopier::finished);
    copier.start();
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_TRUE(finished.first().at(0).toBool()) << finished.first().at(1).toString().toStdString();
    ASSERT_GE(progress.count(), 2);
    EXPECT_DOUBLE_EQ(progress.last().at(0).toDouble(), 1.0);
    EXPECT_EQ(contentOf(target("clip.mp4")), contentOf(source));
    EXPECT_EQ(outFiles(), QStringList{QStringLiteral("clip.mp4")});
}

TEST_F(FileCopierTest, NeverReplacesAnExistingFile)
{
    const QString source = makeFile(m_in, "a.mp4", 1000);
    const QString existing = makeFile(m_out, "a.mp4", 10);
    FileCopier copier(source, existing);
    QSignalSpy finished(&copier, &FileCopier::finished);
    copier.start();
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_FALSE(finished.first().at(0).toBool());
    EXPECT_EQ(QFileInfo(existing).size(), 10);
    EXPECT_EQ(outFiles(), QStringList{QStringLiteral("a.mp4")});
}

TEST_F(FileCopierTest, UnreadableSourceFails)
{
    FileCopier copier(QString::fromStdString(m_in.file("missing.mp4").string()), target("m.mp4"));
    QSignalSpy finished(&copier, &FileCopier::finished);
    copier.start();
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_FALSE(finished.first().at(0).toBool());
    EXPECT_FALSE(finished.first().at(1).toString().isEmpty());
    EXPECT_TRUE(outFiles().isEmpty());
}

TEST_F(FileCopierTest, CancelLeavesNothingAndSendsNothingMore)
{
    const QString source = makeFile(m_in, "big.mp4", 256LL * 1024 * 1024);
    auto copier = std::make_unique<FileCopier>(source, target("big.mp4"));
    QSignalSpy progress(copier.get(), &FileCopier::progressChanged);
    QSignalSpy finished(copier.get(), &FileCopier::finished);
    copier->start();
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return progress.count() > 0; }, 30000));
    copier->cancel();
    copier.reset();
    TarnwickTest::processEventsFor(100);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(outFiles().isEmpty()) << outFiles().join(' ').toStdString();
}
