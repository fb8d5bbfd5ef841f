#include "FileUtils.h"
#include "ProcessingFileText.h"
#include "URLHelper.h"

#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

using namespace QuillfernKit;

TEST(PackageUtilities, ProcessingFileText)
{
    EXPECT_EQ(processingFileText(1, 2), "Processing file 1 of 2");
    EXPECT_EQ(processingFileText(2, 2), "Processing file 2 of 2");
    EXPECT_EQ(processingFileText(0, 0), "Processing file 0 of 0");
    EXPECT_EQ(processingFileText(12345, 100000), "Processing file 12345 of 100000");
}

TEST(PackageUtilities, OpensOnlyRealAddresses)
{
    EXPECT_FALSE(URLHelper::openURLIfPossible(""));
    EXPECT_FALSE(URLHelper::openURLIfPossible("not a url at all"));
    EXPECT_FALSE(URLHelper::openURLIfPossible("relative/path"));
}

TEST(PackageUtilities, DurationOfAFileInMilliseconds)
{
    TarnwickTest::TempFolder folder;
    const TarnwickTest::TestMedia media(folder.path());
    const auto wav = media.wavTone("tone.wav", {440.0, 2.5, 44100, 2});
    EXPECT_NEAR(FileUtils::getDuration(QString::fromStdString(wav.string())), 2500.0, 1.0);
    const auto corrupt = media.corruptFile("bad.mp3");
    EXPECT_EQ(FileUtils::getDuration(QString::fromStdString(corrupt.string())), 0.0);
    EXPECT_EQ(FileUtils::getDuration(QString::fromStdString((folder.path() / "none.mp3").string())),
              0.0);
}
