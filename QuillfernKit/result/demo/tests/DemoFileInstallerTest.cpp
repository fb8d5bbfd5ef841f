#include "DemoFileInstaller.h"
#include "MessageCapture.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using QuillfernKit::DemoFileInstaller;
using TarnwickTest::TempFolder;

namespace {

const QByteArray resourceBytes = QByteArray("ID3 demo sample bytes ").repeated(40);

QString pathOf(const std::filesystem::path &path)
{
    return QString::fromStdString(path.string());
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ino_t inodeOf(const QString &path)
{
    struct stat info = {};
    return ::stat(path.toLocal8Bit().constData(), &info) == 0 ? info.st_ino : 0;
}

struct InstallCase
{
    const char *name;
    // What lies at the target beforehand; nothing when absent.
    std::optional<QByteArray> existing;
    // The target holds the resource's bytes afterwards.
    bool copied;
};

class DemoFileInstallerCases : public testing::TestWithParam<InstallCase>
{
};

TEST_P(DemoFileInstallerCases, CopiesOnlyWhenMissingOrOfAnotherSize)
{
    const InstallCase &param = GetParam();
    TempFolder folder;
    const QString resource = pathOf(folder.file("resource.mp3"));
    writeFile(resource, resourceBytes);
    const QString target = pathOf(folder.path() / "data" / "DEMO_FILES" / "sample.mp3");
    if (param.existing) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
        writeFile(target, *param.existing);
    }

    EXPECT_TRUE(DemoFileInstaller::install(resource, target));

    const QByteArray expected = param.copied ? resourceBytes : param.existing.value_or("");
    EXPECT_EQ(readFile(target), expected);
    // No temporary file is left beside the target.
    EXPECT_EQ(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"sample.mp3"});
}

INSTANTIATE_TEST_SUITE_P(
    Targets, DemoFileInstallerCases,
    testing::Values(InstallCase{"Missing", std::nullopt, true},
                    InstallCase{"Shorter", resourceBytes.left(resourceBytes.size() / 2), true},
                    InstallCase{"Longer", resourceBytes + "tail", true},
                    InstallCase{"Empty", QByteArray(), true},
                    // The size is the only test: a file of the same size is taken as the copy.
                    InstallCase{"SameSize", QByteArray(resourceBytes.size(), 'x'), false}),
    [](const testing::TestParamInfo<InstallCase> &info) { return std::string(info.param.name); });

TEST(DemoFileInstaller, ReplacesAResizedFileThroughATemporaryName)
{
    TempFolder folder;
    const QString resource = pathOf(folder.file("resource.mp3"));
    writeFile(resource, resourceBytes);
    const QString target = pathOf(folder.file("sample.mp3"));
    const QString other = pathOf(folder.file("other-name.mp3"));
    writeFile(target, "old");
    // A second name for the same file.
    ASSERT_EQ(::link(target.toLocal8Bit().constData(), other.toLocal8Bit().constData()), 0);
    const ino_t before = inodeOf(target);

    ASSERT_TRUE(DemoFileInstaller::install(resource, target));

    // A new file was renamed over the name: the old file is untouched
    // under its other name, never rewritten in place.
    EXPECT_NE(inodeOf(target), before);
    EXPECT_EQ(readFile(target), resourceBytes);
    EXPECT_EQ(readFile(other), QByteArray("old"));
}

TEST(DemoFileInstaller, AMissingResourceLeavesTheTargetAndSaysSo)
{
    TempFolder folder;
    const QString target = pathOf(folder.file("sample.mp3"));
    writeFile(target, "old");
    const MessageCapture messages;

    EXPECT_FALSE(DemoFileInstaller::install(pathOf(folder.file("absent.mp3")), target));

    EXPECT_EQ(readFile(target), QByteArray("old"));
    EXPECT_EQ(messages.linesStartingWith("The demo file ").size(), 1);
}

TEST(DemoFileInstaller, AFolderInTheTargetsPlaceFailsAndSaysSo)
{
    TempFolder folder;
    const QString resource = pathOf(folder.file("resource.mp3"));
    writeFile(resource, resourceBytes);
    const QString target = pathOf(folder.file("sample.mp3"));
    ASSERT_TRUE(QDir().mkpath(target));
    const MessageCapture messages;

    EXPECT_FALSE(DemoFileInstaller::install(resource, target));

    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_EQ(messages.linesStartingWith("Cannot write the demo file ").size(), 1);
}

} // namespace
