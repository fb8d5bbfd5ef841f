#include "NRDemoFileProvider.h"
#include "DemoFileProvider.h"

#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>
#include <vector>

using QuillfernKit::DemoFileProvider;
using QuillfernKit::FileInfoModel;
using QuillfernKit::FileType;
using QuillfernKit::NRDemoFileProvider;
using TarnwickTest::TempFolder;
using TarnwickTest::TestMedia;

namespace {

const std::string sampleName = "nr_sample_file.mp3";
const std::string denoisedName = "nr_ml_denoised_file.mp3";

QString pathOf(const std::filesystem::path &path)
{
    return QString::fromStdString(path.string());
}

QDir dirOf(const TempFolder &folder)
{
    return QDir(pathOf(folder.path()));
}

void expectEmpty(const FileInfoModel &info)
{
    EXPECT_EQ(info.fileType, FileType::Audio);
    EXPECT_EQ(info.filePath, QString());
    EXPECT_EQ(info.fileFormat, QString());
    EXPECT_EQ(info.duration, 0);
    EXPECT_FALSE(info.nrv3DenoiseFilePath);
    EXPECT_FALSE(info.nrv3OutputPath);
}

TEST(NRDemoFileProvider, DescribesTheSampleAndItsDenoisedVersion)
{
    TempFolder folder;
    const TestMedia media(folder.path());
    media.mp3Tone(sampleName, {.seconds = 2.5});
    media.mp3Tone(denoisedName, {.seconds = 2.5});

    const FileInfoModel info = NRDemoFileProvider::getNRDemoFileInfo(dirOf(folder));

    EXPECT_EQ(info.fileType, FileType::Audio);
    EXPECT_EQ(info.filePath, pathOf(folder.file(sampleName)));
    EXPECT_EQ(info.fileFormat, "mp3");
    EXPECT_NEAR(info.duration, 2500, 60);
    EXPECT_EQ(info.nrv3DenoiseFilePath, pathOf(folder.file(denoisedName)));
    EXPECT_EQ(info.nrv3OutputPath, pathOf(folder.file(denoisedName)));
}

struct PresentCase
{
    const char *name;
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

class NRDemoFileProviderMissing : public testing::TestWithParam<PresentCase>
{
};

TEST_P(NRDemoFileProviderMissing, GivesTheEmptyRecord)
{
    TempFolder folder;
    const TestMedia media(folder.path());
    for (const auto &name : GetParam().files) {
        media.mp3Tone(name, {.seconds = 1});
    }
    for (const auto &name : GetParam().folders) {
        ASSERT_TRUE(dirOf(folder).mkdir(QString::fromStdString(name)));
    }

    expectEmpty(NRDemoFileProvider::getNRDemoFileInfo(dirOf(folder)));
}

INSTANTIATE_TEST_SUITE_P(
    Files, NRDemoFileProviderMissing,
    testing::Values(PresentCase{"NoFiles", {}, {}}, PresentCase{"NoDenoised", {sampleName}, {}},
                    PresentCase{"NoSample", {denoisedName}, {}},
                    PresentCase{"DenoisedIsAFolder", {sampleName}, {denoisedName}},
                    PresentCase{"SampleIsAFolder", {denoisedName}, {sampleName}},
                    // The separation samples are no stand-in for these.
                    PresentCase{
                        "OnlySeparationFiles", {"twk_sample_file.mp3", "twk_vocal_file.mp3"}, {}}),
    [](const testing::TestParamInfo<PresentCase> &info) { return std::string(info.param.name); });

TEST(NRDemoFileProvider, AnUnreadableSampleHasLengthZero)
{
    TempFolder folder;
    const TestMedia media(folder.path());
    media.corruptFile(sampleName);
    media.mp3Tone(denoisedName, {.seconds = 1});

    const FileInfoModel info = NRDemoFileProvider::getNRDemoFileInfo(dirOf(folder));

    EXPECT_EQ(info.filePath, pathOf(folder.file(sampleName)));
    EXPECT_EQ(info.duration, 0);
    EXPECT_EQ(info.nrv3OutputPath, pathOf(folder.file(denoisedName)));
}

TEST(NRDemoFileProvider, TheProgramsSamplesAreCopiedIntoTheDemoFolder)
{
    QDir(DemoFileProvider::demoFileFolder()).removeRecursively();

    const FileInfoModel info = NRDemoFileProvider::getNRDemoFileInfo();

    const QDir demo(DemoFileProvider::demoFileFolder());
    EXPECT_EQ(info.fileType, FileType::Audio);
    EXPECT_EQ(info.filePath, demo.filePath("nr_sample_file.mp3"));
    EXPECT_EQ(info.nrv3OutputPath, demo.filePath("nr_ml_denoised_file.mp3"));
    EXPECT_EQ(info.nrv3DenoiseFilePath, info.nrv3OutputPath);
    EXPECT_EQ(info.fileFormat, "mp3");
    // The sample is a few seconds long.
    EXPECT_GT(info.duration, 4000);
    EXPECT_LT(info.duration, 15000);
    for (const auto &name : {sampleName, denoisedName}) {
        const QString file = QString::fromStdString(name);
        EXPECT_EQ(QFileInfo(demo.filePath(file)).size(),
                  QFileInfo(QDir(DemoFileProvider::resourceFolder).filePath(file)).size())
            << name;
    }
}

TEST(NRDemoFileProvider, AResizedOrDeletedCopyIsMadeAgain)
{
    NRDemoFileProvider::getNRDemoFileInfo();
    const QDir demo(DemoFileProvider::demoFileFolder());
    const QString sample = demo.filePath("nr_sample_file.mp3");
    const qint64 sampleSize = QFileInfo(sample).size();
    ASSERT_TRUE(QFile::resize(sample, sampleSize / 2));
    ASSERT_TRUE(QFile::remove(demo.filePath("nr_ml_denoised_file.mp3")));

    const FileInfoModel info = NRDemoFileProvider::getNRDemoFileInfo();

    EXPECT_EQ(QFileInfo(sample).size(), sampleSize);
    EXPECT_TRUE(QFileInfo(demo.filePath("nr_ml_denoised_file.mp3")).isFile());
    EXPECT_EQ(info.nrv3OutputPath, demo.filePath("nr_ml_denoised_file.mp3"));
}

} // namespace
