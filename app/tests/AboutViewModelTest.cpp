#include "AboutViewModel.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/avutil.h>
}

namespace {

using Tarnwick::AboutViewModel;

TEST(AboutViewModel, VersionLineHasNoSpaceBeforeTheBuild)
{
    EXPECT_EQ(AboutViewModel::versionText(QStringLiteral("1.2"), QStringLiteral("7")),
              QStringLiteral("Version: 1.2(7)"));
    EXPECT_EQ(AboutViewModel::versionText(std::nullopt, std::nullopt),
              QStringLiteral("Version: ()"));
    EXPECT_EQ(AboutViewModel().versionText(), QStringLiteral("Version: %1(%2)")
                                                  .arg(QStringLiteral(TARNWICK_TEST_APP_VERSION),
                                                       QStringLiteral(TARNWICK_TEST_BUILD_NUMBER)));
}

TEST(AboutViewModel, NoticeNamesTheLicenceOfTheLinkedFFmpeg)
{
    const QString licence = QString::fromUtf8(avutil_license());
    ASSERT_FALSE(licence.isEmpty());
    const QStringList paragraphs = AboutViewModel().ffmpegNotice().split(QStringLiteral("\n\n"));
    ASSERT_EQ(paragraphs.size(), 3);
    EXPECT_EQ(paragraphs[0], QStringLiteral("This software uses code of FFmpeg licensed under the "
                                            "%1 and its source can be downloaded here.")
                                 .arg(licence));
    EXPECT_EQ(paragraphs[1], QStringLiteral("The instruction of how to compile and build the "
                                            "library is in the readme file inside the source."));
    EXPECT_EQ(paragraphs[2], QStringLiteral("This software uses libraries from the FFmpeg project "
                                            "under the %1 in your program.")
                                 .arg(licence));
    if (!licence.contains(QStringLiteral("LGPL"))) {
        EXPECT_FALSE(AboutViewModel().ffmpegNotice().contains(QStringLiteral("LGPL")));
    }
}

} // namespace
